/*
 * Drives the development tools that set progress and arrange test battles, through the same
 * fields, dropdowns and buttons a developer would use. The first tests check that the tools are
 * absent without their registration and that numbers entered are stored, shown and kept over a
 * restart. The others build an opponent's deck from conditions and follow the battle through
 * GameDataManager, which holds the chosen deck, the quest and the last result. Most tests stop at
 * the title page before opening a tool.
 */
#include "app/base/application_time.h"
#include "app/base/game_data_manager.h"
#include "battle/enemy/enemy_ai_controller.h"
#include "battle/player_auto_play.h"
#include "data/user_data.h"
#include "devtools/inputs/debug_pvp_page_controller.h"
#include "platform/preference_store.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/equipment/equipment_model.h"
#include "progression/reset_reward.h"
#include "progression/rewards/leave_gold.h"
#include "progression/upgradable_parameter_model.h"
#include "support/dev_test.h"

namespace {

using BattleStatus = GameDataManager::BattleStatus;

class DebugInputsTest : public DevTest {
 protected:
  // Clears the field directly before typing, because typing alone would add to the text already
  // there. An empty `text` therefore leaves the field empty.
  void Enter(const std::string& field, const std::string& text) {
    driver->Get<InputField>(field).set_text("");
    driver->Tap(field);
    driver->Type(text);
  }

  void Set(const std::string& row, const std::string& text) {
    Enter(row + "/Value", text);
    driver->Tap(row + "/Set");
  }

  void Choose(const std::string& dropdown, const std::string& option) {
    driver->Tap(dropdown);
    driver->TapTextWhenReady(option);
  }

  void WaitForResult() {
    driver->WaitUntil(
        "the result", [&] { return driver->IsActive("Pages/Result"); }, 600);
  }

  static GameDataManager& run() { return *GameDataManager::instance(); }
};

TEST_F(DebugInputsTest, OnlyTheDevelopmentBuildLeadsToTheTools) {
  // Without this hook the development scene is not registered, so its button is missing and
  // loading it by name throws.
  options.registerMore = {};
  RestartToMap();
  EXPECT_FALSE(driver->Shows("開発ツール"));
  EXPECT_ANY_THROW(Scenes::Load("Dev"));
}

TEST_F(DebugInputsTest, EachRowStoresItsNumberAndIgnoresAnythingElse) {
  ReachTitle();
  OpenTool("Progress");
  // Zero resets keep equipment locked. The 3 entered later has to unlock it, which the check after
  // the rows confirms.
  Set("ResetNum", "0");
  EXPECT_FALSE(EquipmentModel::EnableUseEquipment());

  // The gold entered is more than its note shows further down, since the stored amount stops at
  // UserData::MAX_VALUE.
  const std::pair<const char*, const char*> rows[] = {{"Gold", "999999999999999999"},
                                                      {"Diamond", "5000000000"},
                                                      {"ResetNum", "3"},
                                                      {"Equipment", "4"},
                                                      {"Level", "55"},
                                                      {"LeaveGold", "6"}};
  for (const auto& [row, number] : rows) {
    Set(row, number);
    // Each junk entry follows a good one, so a row that stored 0 or a partial number such as 12
    // would lose its value. The last is 2 to the power 63, one more than a signed 64-bit integer
    // holds.
    for (const char* junk : {"", "12x", "1.5", "9223372036854775808"}) Set(row, junk);
  }
  // This fits 64 bits but is one more than a signed 32-bit integer holds, so the level needs a
  // narrower limit than the amounts do.
  Set("Level", "2147483648");

  // Called once straight after the entries and once after a restart, to show that the values were
  // saved and not merely held in memory.
  const auto expect_all_set = [] {
    const UserData& wallet = UserData::CreateInstance();
    EXPECT_EQ(wallet.gold(), UserData::MAX_VALUE);
    EXPECT_EQ(wallet.diamond(), 5'000'000'000);
    // The Diamond row sets both kinds at once.
    EXPECT_EQ(wallet.redDiamond(), 5'000'000'000);
    EXPECT_EQ(ResetReward::GetResetNum(), 3);
    EXPECT_TRUE(EquipmentModel::EnableUseEquipment());
    for (const auto& [id, piece] : EquipmentModel::cacheMst()) {
      EXPECT_EQ(EquipmentModel::GetCachedTblEquipment(id)->num, 4);
    }
    for (const TblUserUnit& unit : PlayerCardDataModel::LoadHaveCards()) {
      EXPECT_EQ(PlayerCardDataModel::GetCachedTblUserUnit(unit.unit_id)->unit_level, 55);
    }
    const auto away =
        ApplicationTime::instance()->GetDateTime() - LeaveGold::instance().LoadDateTime().value();
    // Rounding down allows for the time the test itself takes: six hours and some seconds still
    // count as 6.
    EXPECT_EQ(std::chrono::floor<std::chrono::hours>(away).count(), 6);
  };
  expect_all_set();
  driver->Frames();
  const std::pair<const char*, const char*> notes[] = {
      {"Gold", "現在: 99999999999999999"}, {"Diamond", "現在: 5000000000・5000000000"},
      {"ResetNum", "現在: 3回"},           {"Equipment", "現在: 4個"},
      {"Level", "現在: 最高 Lv55"},        {"LeaveGold", "現在: 6時間"}};
  for (const auto& [row, note] : notes) {
    EXPECT_THAT(driver->Texts(std::string(row) + "/Note"), testing::ElementsAre(note)) << row;
  }
  // Spending either kind elsewhere shows in the note of the row that set them both.
  UserData::CreateInstance().set_redDiamond(7);
  driver->Frames();
  EXPECT_THAT(driver->Texts("Diamond/Note"), testing::ElementsAre("現在: 5000000000・7"));
  // Puts the amount back, because the check after the restart expects both kinds to be equal.
  UserData::CreateInstance().set_redDiamond(5'000'000'000);
  RestartToMap();
  expect_all_set();
  EXPECT_TRUE(driver->CanTap("Entries/LeaveGold"));
}

TEST_F(DebugInputsTest, AConditionDrawsAmongAllTheUnitsThatFitIt) {
  ReachTitle();
  struct Case {
    UnitType type;
    int rarity, sort_type;
  };
  using enum UnitType;
  // A rarity of 0 accepts every rarity, and None accepts every type. For the other types sort_type
  // is the value expected in the unit table; both Human and All stand for 0.
  for (const Case c : {Case{None, 0, -1},
                       {None, 3, -1},
                       {Archer, 0, 1},
                       {Healer, 0, 2},
                       {Fighter, 2, 3},
                       {Mage, 0, 4},
                       {Knight, 0, 5},
                       {Shield, 0, 6},
                       {Human, 0, 0},
                       {All, 5, 0}}) {
    std::set<int> fitting, drawn;
    for (const MstUnit& unit : PlayerCardDataModel::GetAllMstUnit()) {
      if ((c.rarity == 0 || unit.rarity == c.rarity) && (c.type == None || unit.sort_type == c.sort_type)) {
        fitting.insert(unit.unit_id);
      }
    }
    // The sets must be equal, so a unit outside the condition fails the test and so does a fitting
    // one that is never drawn. If 20 units fit and draws are even, a given one is missed 500 times
    // with a chance of 0.95 to the power 500, below one in a hundred billion.
    for (int i = 0; i < 500; ++i) {
      if (const auto entry = DebugPvPPageController::ToUnitData({c.type, c.rarity})) drawn.insert(entry->id);
    }
    EXPECT_EQ(drawn, fitting) << static_cast<int>(c.type) << " of rarity " << c.rarity;
  }
}

TEST_F(DebugInputsTest, ARowThatCannotBePlayedStartsNoBattleAndSaysSo) {
  ReachTitle();
  OpenTool("Opponent");
  driver->Tap("Add");
  for (const auto& [level, complaint] :
       {std::pair{"", "2行目: レベルと枚数"}, {"999", "Lv999のデータがありません"}}) {
    Enter("Condition[1]/Cells/Level", level);
    driver->Tap("Start");
    driver->WaitText(complaint);
    driver->TapTextWhenReady("OK");
    driver->WaitGone("Overlay/Dialog");
    EXPECT_EQ(driver->SceneName(), "Dev");
    // A refused start must leave no half-prepared battle behind for the next one.
    EXPECT_FALSE(run().quest || run().enemyDeckData);
  }
  driver->Tap("Condition[1]/Cells/Delete");
  driver->Tap("Start");
  driver->WaitScene("Card");
  // Deleting the bad row leaves one condition, and each condition gives one entry in the deck.
  EXPECT_EQ(run().enemyDeckData->deckData.size(), 1u);
}

TEST_F(DebugInputsTest, TheOpponentPlaysTheChosenDeckAndBeatsAnIdlePlayer) {
  ReachTitle();
  OpenTool("Opponent");
  Choose("Condition/Cells/Type", "Fighter");
  Choose("Condition/Cells/Rarity", "★2");
  Enter("Condition/Cells/Level", "3");
  Enter("Condition/Cells/Num", "20");
  driver->Tap("Start");
  // The test does nothing during the battle, and automatic play is not switched on here, so the
  // opponent has to win by itself.
  WaitForResult();

  const EnemyDeckData::UnitData entry = run().enemyDeckData->deckData.at(0);
  const MstUnit& unit = PlayerCardDataModel::GetCachedMstUnit(entry.id);
  EXPECT_EQ(std::tuple(unit.sort_type, unit.rarity, entry.level, entry.num), std::tuple(3, 2, 3, 20));
  EXPECT_EQ(run().previousBattleStatus, BattleStatus::Lose);
  EXPECT_GE(Scenes::FindComponent<EnemyAIController>()->currentLevel, 1);
  driver->TapWhenReady("Result/NextButton/NextButton");
  driver->WaitScene("Title");
  // The tool must open again after a battle, not just on the first visit.
  OpenTool("Opponent");
}

TEST_F(DebugInputsTest, AnOpponentOfOneCardIsBeatenForGold) {
  ReachTitle();
  UpgradableParameterModel::instance().Unlock(UpgradeID::UNLOCK_AUTO_PLAY);
  // Automatic play needs both the unlock and this preference; it fights the battle, as the test
  // taps nothing until the result.
  PreferenceStore::SetBool(PlayerAutoPlay::PREF_KEY, true);
  OpenTool("Opponent");
  Choose("Condition/Cells/Rarity", "★1");
  driver->Tap("Start");
  WaitForResult();
  EXPECT_EQ(run().previousBattleStatus, BattleStatus::Win);
  EXPECT_GT(UserData::CreateInstance().gold(), 0);
}

// The page can draw any unit, spells and mana cards included.
TEST_F(DebugInputsTest, TheOpponentCanPlayEveryUnit) {
  ReachTitle();
  // The large life total keeps the battle from ending before the whole deck has been played.
  EnemyDeckData deck{.life = 1'000'000};
  for (const MstUnit& unit : PlayerCardDataModel::GetAllMstUnit())
    deck.deckData.push_back({unit.unit_id, 1, 1});
  DebugPvPPageController::Challenge(deck);
  driver->WaitScene("Card");
  EnemyAIController& opponent = *Scenes::FindComponent<EnemyAIController>();
  // A high coin gain lets the opponent pay for its cards without long waits.
  opponent.getCoinDelta = 1000;
  driver->WaitUntil("the last card", [&] { return opponent.hands.empty(); });
  // The last cards get time to act, since an empty hand only shows that they were played.
  driver->Seconds(3);
}

}  // namespace
