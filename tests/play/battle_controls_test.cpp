/*
 * Plays battles through the driver and checks what the player's controls do to cards, coins, base
 * levels and skills. Each battle is set up in a fixed order: ChooseQuest, then the upgrades,
 * equipment or preferences it needs, then Begin with a deck given as unit id and number of cards.
 * Begin stops the steady income, so the coins change by SetCoins and by what is bought. Costs and
 * levels that a test dictates are put in after Begin, on the battle that is running.
 */
#include <fmt/format.h>

#include "app/base/localize_id_converter.h"
#include "app/base/localize_services.h"
#include "battle/base_camp_level_up_component.h"
#include "battle/card_view.h"
#include "battle/player_auto_play.h"
#include "battle/skills/coin_skill_controller.h"
#include "battle/skills/skill_button_view.h"
#include "battle/skills/skill_manager.h"
#include "battle/spawn_unit_manager.h"
#include "battle/units/unit_base_controller.h"
#include "battle/units/unit_cost_controller.h"
#include "data/data_services2.h"
#include "engine/canvas/image.h"
#include "platform/preference_store.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/equipment/equipment_model.h"
#include "support/battle_test.h"

namespace {

using testing::ElementsAre;

class BattleControlsTest : public BattleTest {
 protected:
  // With no income, so that every coin can be accounted for.
  void Begin(const std::map<int, int>& deck) {
    SetDeck(deck);
    BeginBattle();
    coins().coinScale = 0;
  }

  // The frame lets the cards and buttons react to the new amount before a test looks at them.
  void SetCoins(float value) {
    coins().coin.set_value(value);
    driver->Frames();
  }

  // The digit that a card shows.
  static int ShownCost(int slot) {
    const CardView& view = *card(slot).object().Get<CardView>();
    // The place of the shown sprite among the font's numbers is the digit itself. A sprite from
    // elsewhere would give the length of the list.
    return std::ranges::find(view.font.numbers, view.cost->sprite) - view.font.numbers.begin();
  }
  static Color CostColor(int slot) { return card(slot).object().Get<CardView>()->cost->color; }
  static const SpawnUnitManager::UnitList& army() { return SpawnUnitManager::instance()->playerUnits; }
  static BaseCampLevelUpComponent& camp() { return *game().object().Get<BaseCampLevelUpComponent>(); }
};

TEST_F(BattleControlsTest, ACardIsPaidForOnceHoweverOftenItIsTapped) {
  ChooseQuest(QUIET);
  Begin({{RECRUIT, 15}});
  const int cost = card(2).cost();
  // A tenth of a coin short must not be rounded up to enough. The direct onClick goes past the
  // button's own check, so the card itself has to refuse.
  SetCoins(cost - 0.1f);
  EXPECT_FALSE(card(2).interactable);
  EXPECT_EQ(CostColor(2).a, 0.75f);
  card(2).onClick();
  EXPECT_TRUE(army().empty());

  SetCoins(10);
  EXPECT_EQ(CostColor(2).a, 1);
  // Holds on to the played card, since card(2) means the newly drawn one afterwards.
  const Ref<CardButton> played = card(2);
  driver->Tap(played->object());
  driver->TapAt({665, 538});
  // After the two taps the played card is clicked once more directly; still one unit appears and
  // the cost is paid once.
  played->onClick();
  driver->Seconds(1);
  EXPECT_EQ(army().size(), 1);
  EXPECT_EQ(coins().coin.value(), 10 - cost);
  EXPECT_FALSE(played->object().activeSelf());
  EXPECT_EQ(card(2).transform().anchoredPosition(), Vec2(665, 102));
}

// The faces of the hand are pooled, so the card drawn after a play may wear the face of one that cost
// something else; the play's payment is the last change of the coins that the face has seen.
TEST_F(BattleControlsTest, ADrawnCardShowsAtOnceWhetherTheCoinsPayForIt) {
  struct Case {
    int before, drawn;
    bool payable;
  };
  constexpr float LEFT = 3;  // After the play: enough for a recruit, not for an apprentice.
  for (const Case c : {Case{RECRUIT, APPRENTICE, false}, Case{APPRENTICE, RECRUIT, true}}) {
    SCOPED_TRACE(c.drawn);
    ChooseQuest(QUIET);
    Begin({{c.before, 11}, {c.drawn, 4}});  // So that at least one card of `before` is dealt.
    const auto cost_of = [](int unit) { return PlayerCardDataModel::GetCachedMstUnit(unit).cost; };
    const auto& hands = CardManager::instance()->hands;
    // At most four of the five slots can hold the other card, so the search finds one.
    const int slot = static_cast<int>(
        std::ranges::find_if(hands,
                             [&](const Ref<CardButton>& card) {
                               return card->data->Get<UnitBaseController>()->unit_id == c.before;
                             }) -
        hands.begin());
    // A pushed card is the next to be drawn, so the slot's content is known after each play, as
    // the assertions confirm.
    CardManager::instance()->deck.Push(c.before);
    // The first play gives this face back to the pool, and the second has to draw the other card
    // onto it. Without the same face the round would not test the reuse.
    const Ref<SceneObject> face = card(slot).object();
    Deploy(slot);
    driver->Seconds(1);
    ASSERT_EQ(card(slot).data->Get<UnitBaseController>()->unit_id, c.before);

    CardManager::instance()->deck.Push(c.drawn);
    // Pays for the play exactly and leaves 3 coins, the amount by which the drawn card is judged.
    SetCoins(cost_of(c.before) + LEFT);
    driver->Tap(card(slot).object());
    ASSERT_TRUE(face == card(slot).object()) << "the drawn card has a face of its own";
    EXPECT_EQ(card(slot).interactable, c.payable);
    EXPECT_EQ(CostColor(slot).a, c.payable ? 1 : 0.75f);
  }
}

TEST_F(BattleControlsTest, EveryCardOfTheDeckIsPlayedOnceAndThenTheSlotsStayEmpty) {
  ChooseQuest(QUIET);
  Begin({{RECRUIT, 9}, {APPRENTICE, 6}});
  for (int played = 0; played < 15; ++played) {
    // Of 15 cards, 5 are in the hand and 10 in the pile. Each play draws one, so the pile is gone
    // after the tenth, and the last five plays empty the slots.
    EXPECT_EQ(driver->IsActive("Pile"), played < 10) << played;
    Deploy(played % 5);
    driver->Seconds(0.2);
  }
  EXPECT_THAT(CardManager::instance()->hands, testing::Each(nullptr));
  std::map<int, int> fielded;
  for (const Ref<SceneObject>& unit : army()) ++fielded[unit->Get<UnitBaseController>()->unit_id];
  EXPECT_EQ(fielded, (std::map<int, int>{{RECRUIT, 9}, {APPRENTICE, 6}}));
}

TEST_F(BattleControlsTest, TheManaAndSpellCardsActAndLeaveTheField) {
  constexpr int SPRING = 1, METEOR = 2;
  ChooseQuest("999999\n0,,Slime,0,1,0,0,5,0");
  Begin({{SPRING, 3}, {METEOR, 2}});
  // The deck has as many cards as there are slots, so each one is in the hand and gets played.
  for (int slot = 0; slot < CardManager::SLOTS; ++slot) Deploy(slot);
  driver->Seconds(2);
  EXPECT_GT(coins().manaCoinDelta, 0);
  EXPECT_TRUE(SpawnUnitManager::instance()->enemyUnits.empty());
  EXPECT_TRUE(army().empty());
}

TEST_F(BattleControlsTest, EquipmentLowersCostsAndOnlyARunningSkillTurnsThemGreen) {
  ChooseQuest(QUIET);
  const auto coupons = MasterDB().Table<MstEquipment>().Where(&MstEquipment::effect_type, 8).ToList();
  const int discount = static_cast<int>(coupons.at(0).value);
  // The equipment has to be owned and placed in the deck before Begin.
  EquipmentModel::InsertOrReplaceTblEquipment({coupons[0], 1});
  UserDB().InsertOrReplace(TblUserDeckEquipment{.deck_id = 1, .index = 3, .equipment_id = coupons[0].id});
  Begin({{APPRENTICE, 15}});
  const int cost = card(0).cost();
  // Enough for the lowered cost and no more: the tap below has to bring the coins to exactly 0,
  // which shows that the discount is charged and not just displayed.
  SetCoins(cost - discount);
  EXPECT_EQ(ShownCost(0), cost - discount);
  const Color green = Color::Bytes(22, 246, 14);
  EXPECT_NE(CostColor(0), green);
  driver->Tap(card(0).object());
  EXPECT_EQ(coins().coin.value(), 0);

  // The skill is put on the unit just played and started by hand. Its reduction of 20 has to stop
  // at a cost of 0.
  auto& skill = army().items().at(0)->Add<CoinSkillController>();
  skill.skillType = CoinSkillType::CostDown;
  skill.value = skill.effectTime = 20;
  skill.StartSkill();
  EXPECT_EQ(ShownCost(1), 0);
  EXPECT_EQ(CostColor(1), green);
}

TEST_F(BattleControlsTest, EachLevelOfTheBaseRaisesTheCapAndReplacesTheExtraIncome) {
  ChooseQuest(QUIET);
  Begin({{RECRUIT, 15}});
  // The fields of a level are its price, its extra income and what it adds to the cap. From a cap
  // of 10, the first level costs 4, gives 0.5 and makes the cap 15; the second costs 6, gives 2
  // and adds 1.
  camp().levelUpDataList = {{4, 0.5f, 5}, {6, 2, 1}};
  coins().maxCoin = 10;
  // An amount that could not be missed if the level added its income to it instead of replacing
  // it.
  coins().manaCoinDelta = 400;
  SetCoins(3.9f);
  EXPECT_FALSE(driver->CanTap("BaseLevelUp"));
  SetCoins(4);
  driver->Tap("BaseLevelUp");
  EXPECT_EQ(coins().coin.value(), 0);
  EXPECT_EQ(coins().manaCoinDelta, 0.5f);
  SetCoins(15);
  EXPECT_TRUE(driver->Shows("15/15"));

  driver->Tap("BaseLevelUp");
  // The base is at its top level by now, so this tap is free of charge: 15 - 6 leaves 9.
  driver->Tap("BaseLevelUp");
  EXPECT_EQ(coins().coin.value(), 9);
  EXPECT_EQ(coins().manaCoinDelta, 2);
  EXPECT_THAT(driver->Texts("BaseLevelUp"), ElementsAre("拠点Lv", "3", "MAX"));
}

TEST_F(BattleControlsTest, ASkillStopsTheGameForASecondUnderItsBannerAndASecondOneMakesAChain) {
  ChooseQuest(QUIET);
  Begin({{AXEMAN, 15}});
  driver->Tap("Speed");
  Deploy(0);
  Deploy(1);
  driver->Tap("Skills/Skill[0]");
  // The battle's clock has to stand at this value through 0.9 seconds of real time, and run again
  // by 1.1.
  const float stoppedAt = clock();
  driver->Seconds(0.5);
  EXPECT_TRUE(driver->Shows(LocalizeServices::instance()->GetText(LocalizeIdConverter::ToSkillName(AXEMAN))));
  EXPECT_THAT(driver->Buttons(), testing::IsEmpty());
  driver->Seconds(0.4);
  EXPECT_EQ(clock(), stoppedAt);
  driver->Seconds(0.2);
  // The speed chosen before the skill comes back, not the normal one.
  EXPECT_EQ(Clock::timeScale(), 2);
  EXPECT_FALSE(driver->CanTap("Skills/Skill[0]"));
  EXPECT_FALSE(driver->IsActive("Chain/Layout"));

  driver->Tap("Skills/Skill[1]");
  driver->WaitGone("SkillBanner");
  EXPECT_THAT(driver->Texts("Chain"), ElementsAre("2"));
  const IUnitSkillController& second = *driver->Get<SkillButtonView>("Skills/Skill[1]").skillController();
  // The button shows the time left, rounded up; as second in the chain, this skill has 5 more than
  // its own.
  EXPECT_THAT(driver->Texts("Skills/Skill[1]"),
              ElementsAre(fmt::format("{}", std::ceil(second.maxEffectTime + 5))));

  // The death of the first unit takes its button away and leaves the other, whose skill then runs
  // out by itself.
  army().items().at(0)->Get<UnitLifeComponent>()->set_life(0);
  driver->Frames(2);
  EXPECT_EQ(driver->Find("Skills").childCount(), 1);
  driver->WaitGone("Skills/Skill");
  EXPECT_EQ(army().size(), 1) << "a spent skill takes the button, and leaves the unit";
  EXPECT_FALSE(driver->IsActive("Chain/Layout"));
}

TEST_F(BattleControlsTest, AutoPlayPlaysTheCheapestCardAndLevelsUpOnlyForACapThatIsTooLow) {
  ChooseQuest(QUIET);
  // The saved preference says on, yet without the upgrade there is neither a button nor a card
  // played.
  PreferenceStore::SetBool(PlayerAutoPlay::PREF_KEY, true);
  Begin({{RECRUIT, 15}});
  driver->Seconds(1);
  EXPECT_FALSE(driver->IsActive("Auto"));
  EXPECT_TRUE(army().empty()) << "it has not been bought";

  ChooseQuest(QUIET);
  Unlock(UpgradeID::UNLOCK_AUTO_PLAY);
  // Five cards fill the hand and leave none to draw, so the costs set below stay in their slots.
  Begin({{RECRUIT, 5}});
  camp().levelUpDataList = {{4, 0, 2}, {4, 0, 2}};
  coins().maxCoin = 10;
  for (int slot = 0; const int cost : {7, 6, 9, 6, 8}) {
    // The cost is held by the unit and by the card, and both have to agree.
    card(slot).set_cost(card(slot).data->Get<UnitCostController>()->cost = cost);
    ++slot;
  }
  // Five coins pay for no card, the cheapest being 6. The first round spends 4 on a level, which
  // raises the cap from 10 to 12; the second could afford the next level too, but has to leave it.
  for (int round = 0; round < 2; ++round) {
    SetCoins(5);
    driver->Seconds(1);
    EXPECT_EQ(camp().currentLevel(), 1) << "a cap of 12 is enough for a card of 6";
  }
  const Ref<SceneObject> cheapest = card(1).data;
  // Enough for the 7 in slot 0 or a 6 in slot 1 or 3. The cheaper cost wins, and the first slot
  // among equals.
  SetCoins(7);
  driver->Seconds(1);
  EXPECT_THAT(army().items(), ElementsAre(cheapest));

  driver->Tap("Auto");
  // Would pay for another card, so the unchanged army shows that the tap switched auto play off.
  SetCoins(12);
  driver->Seconds(1);
  EXPECT_EQ(army().size(), 1);
  EXPECT_FALSE(PreferenceStore::GetBool(PlayerAutoPlay::PREF_KEY, true));
}

TEST_F(BattleControlsTest, AutoPlayUsesSkillsOneAfterTheOther) {
  ChooseQuest(QUIET);
  Unlock(UpgradeID::UNLOCK_AUTO_PLAY);
  Begin({{RANGER, 15}});
  Deploy(0);
  Deploy(1);
  // Without coins auto play cannot field a card, which leaves the two skills as its only moves.
  SetCoins(0);
  driver->Tap("Auto");
  // Times on the battle's clock, which stands still under a banner, so the second skill follows
  // one second of play after the first.
  for (const float due : {3.5f, 4.5f}) {
    driver->Wait("SkillBanner");
    EXPECT_NEAR(clock(), due, 0.1f);
    driver->WaitGone("SkillBanner");
  }
  EXPECT_EQ(SkillManager::instance()->totalAddCountInSkillCombo.value(), 2);
}

}  // namespace
