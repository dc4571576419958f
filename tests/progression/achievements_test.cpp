/*
 * Checks how counters reach goals, how rewards are paid and how daily missions renew. The fixture
 * loads eight goals and then initializes the manager, which keeps its state in the user database.
 * Tests move counters directly or through the wallet, cards and videos, then read back stored
 * rows, the lists of open goals and the flag for claimable rewards. Time passes only by restarting
 * at a chosen moment and initializing again.
 */
#include "data/master_db_client.h"
#include "progression/achievement_manager.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/rewards/reward_utility.h"
#include "support/progression_test.h"

namespace {

using enum AchievementType;
using testing::ElementsAre;

// A parent of 0 marks a goal that is open from the start; otherwise the goal waits until its
// parent's reward is taken.
MstAchievement Goal(int id, int parent, AchievementType type, int target, bool daily = false) {
  return {.id = id,
          .parent_id = parent,
          .is_daily = daily,
          .type = static_cast<int>(type),
          .value = target,
          .reward_value = 100};
}

// A chain of gold goals (1 to 3), three goals on one counter (4 to 6) and two daily missions. Each pays 100
// gold.
class AchievementsTest : public ProgressionTest {
 protected:
  AchievementsTest() {
    content().InsertAll<MstAchievement>(
        {Goal(1, 0, GoldNum, 50), Goal(2, 1, GoldNum, 150), Goal(3, 2, GoldNum, 1000),
         Goal(4, 0, StageClearNum, 10), Goal(5, 0, StageClearNum, 60), Goal(6, 0, StageClearNum, 61),
         Goal(7, 0, LoginInADay, 1, true), Goal(8, 0, QuestClearNumInADay, 2, true)});
    manager().InitializeIfNeeded();
  }

  static AchievementManager& manager() { return AchievementManager::instance(); }
  // Reads the stored row afresh, so a test sees what the manager saved and not an earlier copy.
  static TblAchievement Row(int id) { return UserDB().Get<TblAchievement>(id); }
  static std::vector<int> Ids(const std::vector<TblAchievement>& rows) {
    std::vector<int> ids;
    for (const TblAchievement& row : rows) ids.push_back(row.id);
    return ids;
  }

  void StartAt(std::int64_t time) {
    RestartAt(time);
    manager().InitializeIfNeeded();
  }
};

TEST_F(AchievementsTest, ACounterReachesEveryGoalUpToItAndTheyStayReached) {
  // 60 reaches the goals at 10 and 60 but not the one at 61, hence 2 newly reached.
  EXPECT_EQ(manager().SetValueAndCheckAchieved(StageClearNum, 60), 2);
  EXPECT_EQ(manager().SetValueAndCheckAchieved(StageClearNum, -1), 0);
  // Progress is not capped at 1: 60 against a target of 10 gives 6.
  EXPECT_EQ(manager().NormalizedProgressValue(Row(4)), 6);
  // Lowering the counter to 0 must not reopen goals 4 and 5.
  manager().SetValueAndCheckAchieved(StageClearNum, 0);
  EXPECT_THAT(Ids(manager().LoadUnachieved(StageClearNum)), ElementsAre(6));
}

TEST_F(AchievementsTest, TakingARewardPaysOnceAndOpensTheNextGoal) {
  EXPECT_FALSE(manager().Receieve(Row(1)));
  // The 100 gold paid here passes goal 1's target of 50, the next 100 passes goal 2's 150, and the
  // 300 held after that is short of goal 3's 1000.
  EXPECT_TRUE(manager().Receieve(Row(7))) << "the login mission, whose gold reaches goal 1";
  // The copy still says unpaid after the first claim, so the second claim can only be refused by
  // looking at the stored state.
  const TblAchievement reached = Row(1);
  EXPECT_TRUE(manager().Receieve(reached));
  EXPECT_FALSE(manager().Receieve(reached));
  EXPECT_TRUE(Row(2).has_achieved);
  EXPECT_TRUE(manager().hasEnableRecieveAchivement.value());
  EXPECT_TRUE(manager().Receieve(Row(2)));
  EXPECT_FALSE(manager().hasEnableRecieveAchivement.value());

  wallet().SaveWith([](UserData& paid) { paid.AddGold(700); });
  Frames(3);
  EXPECT_TRUE(manager().hasEnableRecieveAchivement.value());
  Restart();
  // 300 from rewards plus 700 makes 1000: goal 3 is reached but not yet paid, so it stays in the
  // list.
  EXPECT_EQ(wallet().gold(), 1000);
  EXPECT_THAT(Ids(manager().LoadAchivements()), ElementsAre(3, 4, 5, 6));
}

TEST_F(AchievementsTest, CountersFollowTheWalletTheCardsAndTheVideos) {
  // Only gains count: 40 and 2 make 42, and the loss of 1000 takes nothing off.
  for (const int diamonds : {40, -1000, 2}) {
    wallet().SaveWith([diamonds](UserData& paid) { paid.AddDiamond(diamonds); });
  }
  PlayerCardDataModel::InsertOrUpdateTblUserUnit({.unit_id = 7}, 3);
  // The second, lower level leaves the highest at 7 but still counts as a level-up of the day.
  for (const int level : {7, 5}) PlayerCardDataModel::LevelUp(level, 7);
  RewardUtility::PayVideoAd({.reward = VideoAdRewardType::Diamond, .value = 0});

  for (const auto& [counter, value] : {std::pair(DiamondNum, 42),
                                       {UnitNum, 1},
                                       {UnitCardNum, 3},
                                       {UnitMaxLevel, 7},
                                       {UnitLevelupInADay, 2},
                                       {ShowVideoAdInADay, 1}}) {
    EXPECT_EQ(manager().GetValue(counter, 0), value) << static_cast<int>(counter);
  }
}

TEST_F(AchievementsTest, TheFirstStartOfADayRenewsTheMissionsAndCountsTheLogin) {
  manager().AddValueAndCheckAchieved(QuestClearNumInADay, 2);
  for (const int id : {7, 8}) manager().Receieve(Row(id));
  // Whole-number division drops the part of the day already gone: a start at 2.4 days gives 2, and
  // the next midnight is day 3.
  constexpr std::int64_t MIDNIGHT = (START_TIME / DAY + 1) * DAY;

  // Still the same day, so the missions already paid stay away and the login is not counted twice.
  StartAt(MIDNIGHT - 60);
  EXPECT_TRUE(manager().LoadDailyAchievements().empty());
  EXPECT_EQ(manager().GetValue(TotalLoginDay, 0), 1);

  StartAt(MIDNIGHT + 60);
  EXPECT_THAT(Ids(manager().LoadDailyAchievements()), ElementsAre(7, 8));
  EXPECT_TRUE(Row(7).has_achieved);
  EXPECT_FALSE(Row(8).has_achieved);
  EXPECT_TRUE(Row(1).has_achieved) << "lasting goals are left alone";
  EXPECT_EQ(manager().GetValue(QuestClearNumInADay, 0), 0);
  EXPECT_EQ(manager().GetValue(TotalLoginDay, 0), 2);
}

TEST_F(AchievementsTest, NewMasterDataAddsFirstGoalsAndDroppedOnesArePassedOver) {
  manager().SetValueAndCheckAchieved(StageClearNum, 10);
  content().Execute("DELETE FROM m_achievement WHERE id IN (4, 5, 7)");
  // Goal 9 has no parent and is listed at once; goal 10 stays out because goal 1 has not been
  // paid.
  content().InsertAll<MstAchievement>({Goal(9, 0, UnitNum, 5), Goal(10, 1, UnitNum, 6)});
  MasterDBClient::SetVersion("newer");
  StartAt(START_TIME + 60);

  EXPECT_THAT(Ids(manager().LoadAchivements()), ElementsAre(1, 6, 9));
  // Goal 4 was reached before its master row went, yet it neither pays nor lights the flag.
  EXPECT_FALSE(manager().Receieve(Row(4)));
  EXPECT_FALSE(manager().hasEnableRecieveAchivement.value());
  // Only goal 6 is counted; goal 5 at 60 is passed too, but it has no master row any more.
  EXPECT_EQ(manager().SetValueAndCheckAchieved(StageClearNum, 100), 1);
}

}  // namespace
