/*
 * Checks the cards a player owns: copies, levels, limit breaks, decks and gacha draws. The fixture
 * fills the master tables and gives the player unit 7 before the cards are first used. Most tests
 * change something through the card classes, then compare the cached rows with the database or
 * restart to see what was really stored. Some make a database write fail halfway, to prove that
 * cache and storage stay in step.
 */
#include "engine/canvas/text.h"
#include "platform/device_clock.h"
#include "platform/preference_store.h"
#include "progression/achievement_manager.h"
#include "progression/cards/gasha_utility.h"
#include "progression/cards/limit_break_model.h"
#include "progression/cards/multiple_deck_manager.h"
#include "progression/cards/player_card_data_model.h"
#include "screens/deck/multiple_deck_view.h"
#include "support/progression_test.h"

namespace {

using Cards = PlayerCardDataModel;
using testing::ElementsAre;

// Units 7 (owned, at level 8), 8 and 9, with levels up to 12 under caps of 10, 20 and 30.
class CardsTest : public ProgressionTest {
 protected:
  CardsTest() {
    for (const int id : {7, 8, 9})
      content().Insert(MstUnit{.unit_id = id, .rarity = id == 7 ? 1 : 5, .limit_break_group_id = 1});
    // Reaching level n costs 100 times n and gives a life of n, so sums and lookups can be checked
    // by hand.
    for (int level = 1; level <= 12; ++level)
      content().Insert(MstUnitLevelParameter{7, level, 100 * level, level});
    // The caps are out of order on purpose, 30 before 10 and 20, so the steps must be sorted by
    // level and not by id. The last two numbers are the item and how many of it the step takes.
    content().InsertAll<MstLimitBreakLevel>({{1, 30, 0, 0}, {2, 10, 4, 3}, {3, 20, 4, 5}});
    content().InsertAll<MstLimitBreakLevelGroup>({{1, 1}, {1, 2}, {1, 3}});
    // One copy short of the limit of 9999, so adding 5 shows the cap.
    UserDB().Insert(TblUserUnit{.unit_id = 7, .unit_level = 8, .num = 9998, .is_new = true});
  }

  // Looks the row up at each call, so it can be used again after a restart.
  static const TblUserUnit& owned() { return *Cards::GetCachedTblUserUnit(7); }
  // Makes the named write raise an error, for example "INSERT ON t_user_unit". The trigger is
  // temporary: it belongs to the connection and is not stored in the database file.
  static void FailOn(const std::string& write) {
    UserDB().Execute("CREATE TEMP TRIGGER fail BEFORE " + write + " BEGIN SELECT RAISE(ABORT, 'full'); END");
  }
};

TEST_F(CardsTest, AddedCopiesAreCappedStoredAndAnnounced) {
  std::vector<std::string> heard;
  Cards::onChangeTotalUnitNum().Subscribe(
      [&](int total) { heard.push_back(fmt::format("total {}", total)); });
  Cards::onChangeMaxUnitNum().Subscribe([&](int most) { heard.push_back(fmt::format("most {}", most)); });
  Cards::InsertOrUpdateTblUserUnit(Cards::GetCachedMstUnit(8), 2);
  Cards::InsertOrUpdateTblUserUnit(Cards::GetCachedMstUnit(7), 5);
  // The total counts different units, not copies, so topping up unit 7 announces only the new
  // highest count.
  EXPECT_THAT(heard, ElementsAre("total 2", "most 9998", "most 9999"));

  Restart();
  const TblUserUnit& drawn = *Cards::GetCachedTblUserUnit(8);
  EXPECT_TRUE(drawn.is_new && drawn.unit_level == 1 && drawn.num == 2);
  EXPECT_EQ(owned().num, 9999);
  EXPECT_EQ(Cards::GetCachedTblUserUnit(9), nullptr);
}

TEST_F(CardsTest, BatchesOfLevelsStopAtTheCapAndAtTheEndOfTheTable) {
  struct Case {
    int levels;
    bool allowed;
    std::int64_t cost;
  };
  // From level 8 under a cap of 10, two levels cost 900 + 1000. Three pass the cap but still have
  // a price, 900 + 1000 + 1100. Five would need level 13, which the table lacks, so the cost is 0.
  for (const Case c : {Case{0, true, 0}, {2, true, 1900}, {3, false, 3000}, {5, false, 0}}) {
    EXPECT_EQ(Cards::EnableBatchLevelUp(c.levels, 7), c.allowed) << c.levels;
    EXPECT_EQ(Cards::CalculateBatchLevelUpCost(c.levels, 7), c.cost) << c.levels;
  }
  EXPECT_EQ(Cards::GetMaxLevel(7), 12);
  // Unit 8 is not owned, so there is nothing to level up.
  EXPECT_FALSE(Cards::LevelUp(2, 8));
  EXPECT_THROW(Cards::LoadMstUnitLevelParameter(8), std::out_of_range);
  EXPECT_THROW(Cards::CacheUnitLevelParameter(13, 7), std::out_of_range);
}

TEST_F(CardsTest, ALevelUpNeverBringsBackTheNewMarkAndAFailedOneChangesNothing) {
  ASSERT_TRUE(owned().is_new);
  Cards::ClearNewMarks();
  // The level-up saves the row again, and that must not write the cleared mark back.
  EXPECT_TRUE(Cards::LevelUp(9, 7));
  EXPECT_FALSE(UserDB().Get<TblUserUnit>(7).is_new);
  EXPECT_EQ(Cards::LoadMstUnitLevelParameter(7).value().life, 9);

  FailOn("INSERT ON t_user_unit");
  EXPECT_ANY_THROW(Cards::LevelUp(10, 7));
  // The cached level may change only once the write has succeeded; otherwise memory would show a
  // level that is not stored.
  EXPECT_EQ(owned().unit_level, 9);
}

TEST_F(CardsTest, LimitBreaksClimbTheStepsInOrderOfLevel) {
  wallet().SetItemNum(4, 3);
  EXPECT_FALSE(owned().NeedLimitBreak());
  // Level 30 is at or above each cap, so whether a break is needed depends on the step alone.
  Cards::LevelUp(30, 7);
  // The 3 items pay for the first step, which leaves none for the second step's 5. At 30, the
  // highest cap, no further break is needed.
  for (const auto& [cap, needed, affordable] :
       {std::tuple(10, true, true), {20, true, false}, {30, false, false}}) {
    EXPECT_EQ(owned().GetMaxLevelWithLimit(), cap);
    EXPECT_EQ(owned().NeedLimitBreak(), needed);
    EXPECT_EQ(LimitBreakModel::EnableDoLimitBreak(owned()), affordable);
    LimitBreakModel::DoLimitBreak(owned());
  }
  EXPECT_EQ(owned().GetCurrentLimitBreakLevel(), nullptr);
  EXPECT_THROW(owned().GetMaxLevelWithLimit(), std::out_of_range);
}

TEST_F(CardsTest, EmptyDecksShowTheStarterUnstoredAndAFailedSaveKeepsTheOldDeck) {
  const std::vector<TblUserDeck> custom = {{3, 7, 10}, {3, 8, 5}};
  Cards::UpdateDeckData(custom);
  // Kept as a copy, to compare with after the later saves.
  const auto decks = Cards::GetAllDeck();
  EXPECT_EQ(decks.size(), 5u);
  EXPECT_EQ(decks.at(3), custom);
  EXPECT_EQ(
      decks.at(5),
      (std::vector<TblUserDeck>{
          {5, 7, 3}, {5, 8, 1}, {5, 9, 3}, {5, 11, 3}, {5, 13, 2}, {5, 15, 2}, {5, 17, 1}, {5, 19, 5}}));
  EXPECT_EQ(UserDB().Table<TblUserDeck>().Where(&TblUserDeck::deck_id, 5).Count(), 0) << "looking stores";

  // The same row twice makes the save fail. Deck 3 must still hold its old cards, so removing the
  // old rows and adding the new ones has to succeed or fail as one.
  EXPECT_ANY_THROW(Cards::UpdateDeckData({{3, 9, 1}, {3, 9, 1}}));
  EXPECT_EQ(Cards::GetDeck(3), custom);
  // A save replaces the whole deck: units 7 and 8 are gone afterwards.
  Cards::UpdateDeckData({{3, 9, 15}});
  EXPECT_THAT(Cards::GetDeck(3), ElementsAre(TblUserDeck{3, 9, 15}));
  EXPECT_EQ(Cards::GetAllDeck().at(5), decks.at(5));
}

TEST_F(CardsTest, TheDeckInUseIsClampedStepsRoundAndIsRemembered) {
  // The stored index counts from 0 and deck ids from 1, so 3 means deck 4. 7 is held to the last
  // deck and -2 to the first.
  for (const auto& [stored, deck_id] : {std::pair(7, 5), {-2, 1}, {3, 4}}) {
    PreferenceStore::SetInt(MultipleDeckManager::DECK_INDEX_KEY, stored);
    Restart();
    EXPECT_EQ(MultipleDeckManager::instance()->GetDeckId(), deck_id);
  }
  SceneObject& button = AddRoot("Deck");
  auto& view = button.Add<MultipleDeckView>();
  view.text = button.Add<Text>();
  Frames();
  EXPECT_EQ(view.text->text, "デッキ4選択中");
  // From deck 4 the clicks lead to 5, round to 1 and on to 2, which is stored as index 1.
  for (int click = 0; click < 3; ++click) view.OnClick();
  EXPECT_EQ(view.text->text, "デッキ2選択中");
  Restart();
  EXPECT_EQ(MultipleDeckManager::instance()->index(), 1);
}

TEST_F(CardsTest, ABatchOfDrawsIsCreditedWholeOrNotAtAll) {
  content().InsertAll<MstGetCardData>({{1, 8, 1, 2}, {2, 9, 1, 1}, {2, 404, 1, 1}, {3, 9, 1, 1}});
  const auto units = GashaUtility::DoGacha({.get_card_id = 1}, 10);
  // Ten draws of two copies each: the returned rows show the count after the whole batch, not
  // after each draw.
  EXPECT_THAT(units,
              testing::AllOf(testing::SizeIs(10), testing::Each(testing::Field(&TblUserUnit::num, 20))));

  // With even weights, 100 draws all but surely hit unit 404, and that one empties the whole
  // batch.
  EXPECT_TRUE(GashaUtility::DoGacha({.get_card_id = 2}, 100).empty()) << "one of its units does not exist";
  EXPECT_TRUE(GashaUtility::DoGacha({.get_card_id = 4}, 1).empty());
  // The first copy of unit 9 is a plain insert and only the second is an update, so the failure
  // comes after something has been written.
  FailOn("UPDATE ON t_user_unit");
  EXPECT_ANY_THROW(GashaUtility::DoGacha({.get_card_id = 3}, 2));
  EXPECT_EQ(Cards::GetCachedTblUserUnit(9), nullptr);
  EXPECT_EQ(Cards::LoadHaveCards().size(), 2u);
  // Only the ten draws that were credited count.
  EXPECT_EQ(AchievementManager::instance().GetValue(AchievementType::DiamondGashaNum, 0), 10);
}

TEST_F(CardsTest, TheShownOddsAreEachRaritysShare) {
  // The weights sum to 20: 19 of them are rarity 1, or 95%, and the two halves of rarity 5
  // together make 5%.
  content().InsertAll<MstGetCardData>({{1, 7, 19, 1}, {1, 8, 0.5f, 1}, {1, 9, 0.5f, 1}});
  EXPECT_THAT(GashaUtility::GetDisplayGashaRate(1),
              ElementsAre(testing::Pair(1, testing::FloatEq(95)), testing::Pair(5, testing::FloatEq(5))));
}

TEST_F(CardsTest, PickUpsFollowTheDayOfTheYear) {
  constexpr std::int64_t NEW_YEAR_2024 = 1'704'067'200;
  // The first id fits 24 + 2 * (day mod 8): day 7 gives 38, day 8 gives 24 and day 366 gives 36.
  // Day 367 is the first of the next year, as 2024 has 366 days, so it gives 26 again.
  for (const auto& [day, first] : {std::pair(1, 26), {7, 38}, {8, 24}, {366, 36}, {367, 26}}) {
    RestartAt(NEW_YEAR_2024 + (day - 1) * DAY + 60);
    EXPECT_THAT(GashaUtility::GetPickUpGashaId(), ElementsAre(first, first + 1)) << day;
  }
  // The clock still stands on day 367, so only 26 and 27 are picked.
  content().InsertAll<MstGasha>({{.id = 25}, {.id = 26}, {.id = 27}, {.id = 28}});
  EXPECT_EQ(GashaUtility::GetPickUpGasha().size(), 2u);
}

TEST_F(CardsTest, AGachaIsOpenInItsWindowOnceItsQuestIsWon) {
  // Quest 3 is won on one difficulty only, which is enough; quest 4 has a row but no win.
  UserDB().Execute(
      "INSERT INTO t_quest (stage_id, quest_id, difficulty, clear_status) VALUES (2, 3, 1, 0), (2, 3, 0, 1), "
      "(2, 4, 0, 0)");
  const std::int64_t now = DeviceClock::unixSeconds();
  // Both ends of the window are inclusive, and an end left at 0 sets no limit. The last case fails
  // because the win of quest 3 does not count for an event.
  const std::pair<MstGasha, bool> cases[] = {{{}, true},
                                             {{.is_pickup = true}, false},
                                             {{.start_at = now, .end_at = now}, true},
                                             {{.start_at = now + 1}, false},
                                             {{.end_at = now - 1}, false},
                                             {{.stage_id = 2, .quest_id = 3}, true},
                                             {{.stage_id = 2, .quest_id = 4}, false},
                                             {{.stage_id = 0, .quest_id = 5}, false},
                                             {{.stage_id = 2, .quest_id = 3, .event_id = 1}, false}};
  for (const auto& c : cases) EXPECT_EQ(c.first.IsOpen(), c.second) << "case " << &c - cases;
}

}  // namespace
