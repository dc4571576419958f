/*
 * Plays the unit growth pages through taps and compares what they show with the card model, the
 * wallet and the user database. The fixture starts on the map, and its helpers lead from the list
 * to a unit's detail and on to a confirm overlay. Levels, balances and items are set before the
 * page that reads them is opened. Where a result has to be stored, the test restarts and reads it
 * again.
 */
#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "battle/skills/unit_parameter_skill_controller.h"
#include "data/data_services2.h"
#include "data/mapping/sqlite_connection.h"
#include "data/master_db_client.h"
#include "data/rows/equipment_rows.h"
#include "data/rows/item_rows.h"
#include "data/user_data.h"
#include "engine/animation/particle_system.h"
#include "platform/files.h"
#include "platform/outside/analytics.h"
#include "progression/cards/limit_break_model.h"
#include "progression/cards/player_card_data_model.h"
#include "screens/cards/card_detail_controller.h"
#include "screens/unit_growth/level_up_unit_list_adapter.h"
#include "support/player.h"
#include "ui/ui_manager.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Cards = PlayerCardDataModel;

// The expected analytics text spells this id out as 7, so the two have to change together.
constexpr int RECRUIT = 7;

const std::string CONFIRM = "Canvas/Overlay/UnitLevelUpConfirm/Background/Image";
const std::string ONE = CONFIRM + "/Buttons/OK/OK";
const std::string FIVE = CONFIRM + "/Batch/Offers/Five";
const std::string TEN = CONFIRM + "/Batch/Offers/Ten";
const std::string BREAK_CONFIRM = "Canvas/Overlay/LimitBreakConfirm/Background/Image";
const std::string BREAK_OK = BREAK_CONFIRM + "/ButtonFrame/OK/OK";
const std::string CARD_DETAIL = "Canvas/Overlay/CardDetail/Background";

// The lookup is dereferenced unchecked, so the unit must already be owned. Tests call this again
// after each change and do not hold on to the reference.
const TblUserUnit& Owned(int unit_id = RECRUIT) { return *Cards::GetCachedTblUserUnit(unit_id); }
UserData& Wallet() { return UserData::CreateInstance(); }

// A level's cost stands in the row of the level reached, so from is left out and to is counted.
// PriceOf(1, 2) is the cost in row 2 alone, and PriceOf(17, 17) is 0.
std::int64_t PriceOf(int from, int to) {
  std::int64_t sum = 0;
  for (int level = from + 1; level <= to; ++level)
    sum += Cards::LoadMstUnitLevelParameter(level, RECRUIT)->cost;
  return sum;
}

class UnitGrowthTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    ReachMap();
  }

  std::string TextOf(const std::string& path) const { return driver->Get<Text>(path).text; }
  bool PuppetShows(int unit_id = RECRUIT) const {
    return driver->IsActive(Cards::GetCachedMstUnit(unit_id).prefab);
  }

  // Gives the rows in the order the page has them now, so it follows the sort button. The page has
  // to exist.
  const std::vector<TblUserUnit>& Listed() const {
    return driver->Get<LevelUpUnitListAdapter>("Pages/LevelUpUnitSelect").items();
  }

  // The path is built from the unit's present place in the list and goes stale when the list is
  // sorted again. For a unit that is not listed the index equals the list's size, which names no
  // card.
  std::string CardOf(int unit_id) const {
    const auto place = std::ranges::find(Listed(), unit_id, &TblUserUnit::unit_id);
    return fmt::format("{}/Card[{}]", LEVEL_UP_GRID, place - Listed().begin());
  }

  void OpenDetail(int unit_id = RECRUIT) {
    OpenTab(Tab::LevelUp);
    // A card further down the list has to be scrolled in before it can be tapped.
    driver->ScrollIntoView(CardOf(unit_id));
    driver->TapWhenReady(CardOf(unit_id));
    driver->Wait(LEVEL_UP_DETAIL);
    driver->Frames();
  }

  // Serves the level-up and the limit-break button alike. The pause lets the overlay open before
  // its buttons are read or tapped.
  void OpenConfirm(const std::string& button) {
    driver->Tap(button);
    driver->Seconds(0.3);
  }

  // Raises the overlay directly, without going through a page, so that a test can hand in its own
  // object with equipment. An empty reference means no equipment.
  void OpenCardDetail(int unit_id, Ref<SceneObject> equipments) {
    UIManager::instance()->ShowOverlay(
        "CardDetail", CardDetailController::CardDetailDataArguments{Cards::GetCachedMstUnit(unit_id),
                                                                    Owned(unit_id).unit_level, equipments});
    driver->Wait(CARD_DETAIL);
    driver->Frames(2);
  }

  static void OwnEveryUnit() {
    for (const MstUnit& unit : Cards::GetAllMstUnit()) Cards::InsertOrUpdateTblUserUnit(unit, 1);
  }
};

TEST_F(UnitGrowthTest, OneFiveAndTenLevelsArePaidAndStored) {
  // Pays for all three purchases with 3 left over, so a wrong price at any step shows in the gold.
  SetBalances(PriceOf(1, 17) + 3, 0, 0);
  OpenDetail();
  // The steps add up: 1 + 1 = 2, 2 + 5 = 7 and 7 + 10 = 17.
  for (const auto& [button, level] : {std::pair{ONE, 2}, {FIVE, 7}, {TEN, 17}}) {
    OpenConfirm(LEVEL_UP_BUTTON);
    // The puppet must be hidden while the confirm overlay lies over the detail, and the effect of
    // the round before must be gone.
    EXPECT_FALSE(PuppetShows());
    EXPECT_FALSE(driver->Shows("LEVEL UP!"));
    if (button == TEN) {
      EXPECT_EQ(TextOf(TEN + "/Text"), "10レベルアップ(Lv7→17)");
    }
    driver->Tap(button);
    driver->Seconds(0.5);
    EXPECT_EQ(TextOf(LEVEL_UP_DETAIL + "/Level"), fmt::format("Lv.{}", level));
    // What is left is the price of the levels still to buy plus the 3. After the last purchase
    // PriceOf(17, 17) is 0 and only the 3 remain.
    EXPECT_EQ(Wallet().gold(), PriceOf(level, 17) + 3);
    EXPECT_TRUE(PuppetShows());
    EXPECT_TRUE(driver->Shows("LEVEL UP!"));
  }
  driver->WaitGone(LEVEL_UP_DETAIL + "/LevelUpEffect");

  driver->Back();
  EXPECT_FALSE(PuppetShows());
  EXPECT_THAT(driver->Texts(CardOf(RECRUIT)), ElementsAre("Lv:17"));

  // The values so far could have come from memory. After the restart they have to come from
  // storage.
  RestartToMap();
  EXPECT_EQ(Owned().unit_level, 17);
  EXPECT_EQ(Wallet().gold(), 3);
}

TEST_F(UnitGrowthTest, ALevelUpIsReportedOnlyOnceItIsStored) {
  // Reads the whole file again at each call, so the result holds the level-ups reported so far in
  // this test. A file that does not exist yet counts as no events.
  const auto reported = [] {
    std::vector<std::string> events;
    std::istringstream lines(files::ReadIfExists(Analytics::file()).value_or(""));
    for (std::string line; std::getline(lines, line);) {
      if (line.find("UnitLevelUp") != std::string::npos) events.push_back(line);
    }
    return events;
  };
  const std::int64_t price = PriceOf(1, 2);
  SetBalances(price + 3, 9, 0);
  OpenDetail();
  OpenConfirm(LEVEL_UP_BUTTON);
  // The day's first level-up reaches a daily mission, whose row cannot be written now.
  UserDB().Execute(
      "CREATE TEMP TRIGGER refused BEFORE INSERT ON t_achievement BEGIN SELECT RAISE(ABORT, 'refused'); END");
  driver->Tap(ONE);
  driver->Seconds(0.5);
  Faults::Take();
  // The refused achievement row has to undo the level and the payment with it, and nothing may
  // have been reported by then.
  EXPECT_EQ(Owned().unit_level, 1);
  EXPECT_EQ(Wallet().gold(), price + 3);
  EXPECT_THAT(reported(), testing::IsEmpty());

  UserDB().Execute("DROP TRIGGER refused");
  // The failure leaves the confirm overlay open, so the same button is tapped again without
  // opening it anew.
  driver->Tap(ONE);
  driver->Seconds(0.5);
  EXPECT_EQ(Owned().unit_level, 2);
  // The event carries the gold from before the payment, price + 3, but the level already reached.
  // A single element also shows that the failed try was not reported late.
  EXPECT_THAT(reported(),
              ElementsAre(HasSubstr(fmt::format(
                  R"("parameters":{{"unit_id":7,"gold":{},"level":2,"diamond":9}})", price + 3))));
}

TEST_F(UnitGrowthTest, OffersOnlyWhatTheGoldAndTheCapAllow) {
  // From here five levels end exactly on the cap and ten would pass it. One level higher, five
  // would pass it too.
  const int nearCap = Owned().GetMaxLevelWithLimit() - 5;
  struct Case {
    int level;
    std::int64_t gold;
    bool one, five, ten;
  };
  // The first four cases sit at the cap's far end, where gold decides: one coin short of a price
  // and then exactly that price. The last two have the most gold a wallet holds, so only the cap
  // can refuse.
  for (const Case c : {Case{1, PriceOf(1, 2) - 1, false, false, false},
                       {1, PriceOf(1, 2), true, false, false},
                       {1, PriceOf(1, 11) - 1, true, true, false},
                       {1, PriceOf(1, 11), true, true, true},
                       {nearCap, UserData::MAX_VALUE, true, true, false},
                       {nearCap + 1, UserData::MAX_VALUE, true, false, false}}) {
    SCOPED_TRACE(fmt::format("level {} with {} gold", c.level, c.gold));
    // Sets the level straight through the model. The balance follows, and both must stand before
    // the detail is opened.
    Cards::LevelUp(c.level, RECRUIT);
    SetBalances(c.gold, 0, 0);
    OpenDetail();
    OpenConfirm(LEVEL_UP_BUTTON);
    EXPECT_EQ(driver->CanTap(ONE), c.one);
    EXPECT_EQ(driver->CanTap(FIVE), c.five);
    EXPECT_EQ(driver->CanTap(TEN), c.ten);
    const std::int64_t price = PriceOf(c.level, c.level + 1);
    // The message speaks of the next single level even when five or ten are on offer, and turns
    // into the shortage text only when that one level cannot be paid.
    EXPECT_EQ(
        TextOf(CONFIRM + "/Message"),
        c.one ? fmt::format("Lv{}へレベルアップしますか？\n費用: {}\n所持: {}", c.level + 1, price, c.gold)
              : fmt::format("Goldが不足しています。\n現在: {}\n費用: {}", c.gold, price));

    // Cancelling must cost nothing. Going back to the list also lets the next case open the detail
    // afresh.
    driver->Tap(CONFIRM + "/Buttons/Cancel/Cancel");
    driver->TapWhenReady(LEVEL_UP_DETAIL + "/BackButton");
    EXPECT_EQ(Owned().unit_level, c.level);
    EXPECT_EQ(Wallet().gold(), c.gold);
  }
}

TEST_F(UnitGrowthTest, ALimitBreakTakesItsItemsAndLetsTheUnitGrowOn) {
  // Copied by value, because the unit's current step is a different one after the break, while the
  // old step's level and item count are still needed.
  const MstLimitBreakLevel step = *Owned().GetCurrentLimitBreakLevel();
  const int nextCap = LimitBreakModel::GetNextLimitBreakLevel(Owned())->level;
  // The unit starts one level below its cap, with gold for exactly that level and one item too few
  // for the break.
  Cards::LevelUp(step.level - 1, RECRUIT);
  SetBalances(PriceOf(step.level - 1, step.level), 0, 0);
  Wallet().SetItemNum(step.item_id, step.num - 1);
  OpenDetail();
  EXPECT_FALSE(driver->CanTap(LIMIT_BREAK_BUTTON));
  OpenConfirm(LEVEL_UP_BUTTON);
  driver->Tap(ONE);
  // The unit now stands on its cap, so levelling is refused until the limit is broken, and the
  // life value has no growth to show beside it.
  EXPECT_FALSE(driver->CanTap(LEVEL_UP_BUTTON));
  EXPECT_EQ(TextOf(LEVEL_UP_DETAIL + "/Parameter/UnitLife/Value"),
            std::to_string(Cards::LoadMstUnitLevelParameter(RECRUIT)->life));

  // At the cap the overlay opens even though an item is missing. It is the OK button inside that
  // refuses.
  OpenConfirm(LIMIT_BREAK_BUTTON);
  EXPECT_EQ(TextOf(BREAK_CONFIRM + "/Level"), fmt::format("Lv {} → Lv {}", step.level, nextCap));
  EXPECT_FALSE(driver->CanTap(BREAK_OK));
  EXPECT_FALSE(driver->Shows("LEVEL UP!"));
  driver->Back();

  // Exactly the number needed, so that a correct deduction leaves 0.
  Wallet().SetItemNum(step.item_id, step.num);
  OpenConfirm(LIMIT_BREAK_BUTTON);
  driver->Tap(BREAK_OK);
  // The cap has moved up and the unit is below it again, so the two buttons swap roles and the
  // stat shows its next value once more.
  EXPECT_FALSE(driver->CanTap(LIMIT_BREAK_BUTTON));
  EXPECT_TRUE(driver->CanTap(LEVEL_UP_BUTTON));
  EXPECT_THAT(TextOf(LEVEL_UP_DETAIL + "/Parameter/UnitLife/Value"), HasSubstr(" > <color=#FFFF00>"));

  RestartToMap();
  EXPECT_EQ(Owned().GetMaxLevelWithLimit(), nextCap);
  EXPECT_EQ(Owned().unit_level, step.level);
  EXPECT_EQ(Wallet().GetItemNum(step.item_id), 0);
}

TEST_F(UnitGrowthTest, PagesThatAreReturnedToAreFilledAndStillSort) {
  OwnEveryUnit();
  const std::vector<MstItem> items = MasterDB().Table<MstItem>().ToList();
  Wallet().SetItemNum(items.at(1).id, 42);
  // Ties in the key are settled by unit id, which makes the expected order unique. The size check
  // keeps a list that is empty or half filled from passing as sorted.
  const auto sortedBy = [&](int MstUnit::*key) {
    const auto order = [key](const TblUserUnit& unit) {
      return std::pair(unit.GetMstUnit().*key, unit.unit_id);
    };
    return Listed().size() == Cards::GetAllMstUnit().size() && std::ranges::is_sorted(Listed(), {}, order);
  };

  OpenTab(Tab::LevelUp);
  EXPECT_TRUE(sortedBy(&MstUnit::rarity));
  driver->Tap("LevelUpUnitSelect/Tools/SortButton");
  EXPECT_TRUE(sortedBy(&MstUnit::cost));

  driver->TapText("アイテム一覧");
  WaitPage("ItemList");
  // Leaves the item page by a tab and returns by Back, so the page has to fill its counts a second
  // time.
  OpenTab(Tab::Quest);
  driver->Back();
  const std::vector<std::string> counts = driver->Texts("Pages/ItemList/Content");
  ASSERT_EQ(counts.size(), items.size());
  // Counts follow the order of the item table, and only the second item was given a number.
  EXPECT_EQ(counts[0], "×0");
  EXPECT_EQ(counts[1], "×42");

  driver->Tap("Pages/ItemList/BackButton");
  // Coming back to the list keeps the chosen order, and the next tap goes on from there.
  EXPECT_TRUE(sortedBy(&MstUnit::cost));
  driver->Tap("LevelUpUnitSelect/Tools/SortButton");
  EXPECT_TRUE(sortedBy(&MstUnit::sort_type));

  // Opening the page anew through its tab, unlike going back to it, starts with rarity again.
  OpenTab(Tab::Quest);
  OpenTab(Tab::LevelUp);
  EXPECT_TRUE(sortedBy(&MstUnit::rarity));
}

TEST_F(UnitGrowthTest, EveryPuppetStandsQuietlyWhenTappedAndGoesWithItsOverlay) {
  OwnEveryUnit();
  for (const MstUnit& unit : Cards::GetAllMstUnit()) {
    SCOPED_TRACE(unit.prefab);
    OpenCardDetail(unit.unit_id, {});
    // The reference turns false once its object is destroyed, which is how the last check of the
    // loop sees the puppet leave with the overlay.
    const Ref<SceneObject> puppet = driver->Find(unit.prefab);
    const Vec2 place = puppet->transform().position();
    driver->Tap(CARD_DETAIL + "/Stage/Preview");
    // A second is time enough for a motion or effect started by the tap to show.
    driver->Seconds(1);
    EXPECT_EQ(puppet->transform().position(), place);
    for (const auto& particles : puppet->GetAllInChildren<ParticleSystem>())
      EXPECT_FALSE(particles->enabled());
    driver->Tap(CARD_DETAIL + "/BackButton");
    driver->Frames();
    EXPECT_FALSE(puppet);
  }
}

TEST_F(UnitGrowthTest, TheCardDetailShowsABonusOnlyWhereEquipmentChangesAStat) {
  MstUnitLevelParameter row = Cards::LoadMstUnitLevelParameter(RECRUIT).value();
  row.attack = 40;
  row.magic_attack = 0;
  row.agility = 1.25f;
  // The path is asked for while the service still runs. The row is written between Quit and Start,
  // so the new run reads the changed master data from the beginning.
  const std::filesystem::path master = DataServices2::instance()->master_db()->GetFilePath();
  Quit();
  SQLiteConnection(master, SQLiteConnection::Access::ReadWriteCreate).InsertOrReplace(row);
  Start();
  ReachMap();

  using enum CalculationType;
  struct Case {
    ParameterType stat;
    CalculationType calculation;
    float value;
    UnitType wearer;
    const char *attack, *agility;
  };
  // The unit counts as both Fighter and Human but not as Archer. Adding 5 gives a bonus of 5, a
  // factor of 0.1 on 40 gives 4, and a piece for another type leaves the bonus empty.
  for (const Case c : {Case{ParameterType::Attack, Add, 5, UnitType::Fighter, "5", ""},
                       {ParameterType::Attack, Mul, 0.1f, UnitType::Human, "4", ""},
                       {ParameterType::Attack, Add, 5, UnitType::Archer, "", ""},
                       {ParameterType::Speed, Mul, 0.1f, UnitType::Fighter, "", ".5"}}) {
    // Each case gets its own object, since the overlay takes it along when it closes, as the last
    // check of the loop shows.
    const Ref<SceneObject> holder = driver->Find("Canvas").scene().Add("Equipments");
    const MstEquipment piece{.effect_type = static_cast<int>(c.stat),
                             .effect_target_type = static_cast<int>(c.wearer),
                             .calcuration_type = static_cast<int>(c.calculation),
                             .value = c.value};
    UnitParameterSkillController::AddComponent(*holder, piece, 1);
    OpenCardDetail(RECRUIT, holder);
    // A dialog above the card must hide the puppet too. The first Back closes only the dialog, and
    // the second one closes the card.
    UIManager::instance()->ShowDialog("上", {}, "OK");
    driver->Frames();
    EXPECT_FALSE(PuppetShows());
    driver->Back();
    EXPECT_TRUE(PuppetShows());

    const std::string stats = CARD_DETAIL + "/Parameter/";
    EXPECT_EQ(TextOf(stats + "UnitAttack/Value"), "40");
    EXPECT_EQ(TextOf(stats + "UnitMAttack/Value"), "<color=#91A2F7>0</color>");
    // Agility is shown as ten times its value without the fraction: 1.25 makes 12.5 and reads 12.
    EXPECT_EQ(TextOf(stats + "UnitAgility/Value"), "12");
    EXPECT_EQ(TextOf(stats + "UnitAttack/Bonus"), c.attack);
    EXPECT_EQ(TextOf(stats + "UnitAgility/Bonus"), c.agility);
    driver->Back();
    driver->Frames();
    EXPECT_FALSE(holder);
  }
}

}  // namespace
