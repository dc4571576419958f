/*
 * Plays main, weekday, event and opponent quests against a small set of master rows and checks
 * what they open, store and pay, then what a progress reset pays and takes back. QuestTest fills
 * the master tables before it initializes the quest models, which work from those rows. Tests win
 * through Win or settle a result by hand, then compare the returned ResultData, the wallet and the
 * user database. A Restart within a test makes the checks after it rest on what was stored, not on
 * what memory held. ResetTest adds progress to the same fixture, so that a reset has something to
 * undo.
 */
#include <climits>
#include <cstdlib>

#include "app/base/game_preference.h"
#include "data/rows/gasha_rows.h"
#include "data/rows/unit_rows.h"
#include "platform/files.h"
#include "platform/outside/analytics.h"
#include "platform/outside/game_service.h"
#include "platform/preference_store.h"
#include "progression/achievement_manager.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/equipment/equipment_model.h"
#include "progression/quests/daily_quest_model.h"
#include "progression/quests/event_quest_model.h"
#include "progression/quests/pvp_quest.h"
#include "progression/quests/stage_quest_model.h"
#include "progression/reset_reward.h"
#include "services/veltra_ranking.h"
#include "support/progression_test.h"

// GoogleTest finds this by argument-dependent lookup, which would not look inside the unnamed
// namespace below, so it has to stand outside. Quest 1 of stage 0 on Normal prints as 0-1/0.
void PrintTo(const QuestKey& key, std::ostream* out) {
  *out << key.group << '-' << key.quest_id << '/' << key.difficulty;
}

namespace {

using Keys = std::vector<QuestKey>;
using testing::HasSubstr;

// Two stages of two quests on two difficulties, one weekday and one started event likewise, and a later
// event.
class QuestTest : public ProgressionTest {
 protected:
  QuestTest() {
    // Base gold in these chains is 100 for quest 1 and 200 for quest 2. The sums of gold expected
    // below rest on that.
    for (const int difficulty : {0, 1}) {
      AddChain<MstQuest>(0, difficulty, 2);
      AddChain<MstQuest>(1, difficulty, 2);
      AddChain<MstDailyQuest>(3, difficulty, 2);
      AddChain<MstEventQuest>(5, difficulty, 2);
    }
    // Event 6 has a start but no quests of its own. It stays closed until the clock is moved on by
    // a day.
    content().Execute("INSERT INTO m_event (event_id, start_at) VALUES (5, ?), (6, ?)",
                      {START_TIME, START_TIME + DAY});
    // Stage 1 starts hidden, so that a test can see the win over stage 0's last quest reveal it.
    UserDB().Execute("INSERT INTO t_stage (stage_id, is_show) VALUES (0, 1), (1, 0)");
    StageQuestModel::Initialize();
    DailyQuestModel::Initialize();
    Finish(EventQuestModel::Initialize());
  }

  // Reads the stored rows and not the models' lists, and sorts them, so a comparison does not
  // depend on the order in which the table returns them.
  template <class Tbl>
  static Keys Open() {
    Keys keys;
    for (const Tbl& row : UserDB().Table<Tbl>().ToList()) keys.push_back(row.key());
    std::ranges::sort(keys);
    return keys;
  }

  static TblQuest Row(QuestKey key) {
    return UserDB().Get<TblQuest>(key.group, key.quest_id, key.difficulty);
  }

  // Pool 10 gives two of equipment 1 and pool 20 one of equipment 2. Stage 0 on Normal pays from
  // pool 10 for one star in all its quests and from pool 20 for full stars. No other stage or
  // difficulty gets a reward here.
  void AddStarRewards() {
    content().InsertAll<MstEquipment>({{.id = 1, .rarity = 1}, {.id = 2, .rarity = 2}});
    content().InsertAll<MstEquipmentRewardData>({{10, 1, 1, 2}, {20, 2, 1, 1}});
    content().Insert(MstStageReward{0, 0, 10, 20});
  }
};

TEST_F(QuestTest, MainQuestsOpenTheNextQuestDifficultyAndStage) {
  EXPECT_TRUE(Win({0, 1, 0}).setShowQuestSelected);
  EXPECT_EQ(Open<TblQuest>(), (Keys{{0, 1, 0}, {0, 2, 0}}));
  // The fallback is true, so false can come only from a stored value; a key that was never written
  // would fail here.
  EXPECT_FALSE(PreferenceStore::GetBool(GamePreference::FIRST_MAIN_QUEST_CLEAR, true));
  EXPECT_FALSE(StageQuestModel::GetStage(1)->is_show);

  // The stage's last quest opens two roads at once: quest 1 of the same stage on Hard, and quest 1
  // of the next stage on Normal. No quest follows it in its own chain, and the flag is false.
  EXPECT_FALSE(Win({0, 2, 0}).setShowQuestSelected);
  EXPECT_EQ(Open<TblQuest>(), (Keys{{0, 1, 0}, {0, 1, 1}, {0, 2, 0}, {1, 1, 0}}));
  EXPECT_TRUE(StageQuestModel::GetStage(1)->is_show);
  EXPECT_TRUE(GamePreference::GetBool(GamePreference::PrefKey::TutorialClear));

  // Quest 1 of stage 1 on Hard is reached by two roads, and the second must not wipe it.
  for (const QuestKey key : Keys{{1, 1, 0}, {1, 2, 0}, {1, 1, 1}, {1, 2, 1}, {0, 1, 1}, {0, 2, 1}}) Win(key);
  // Initializing again over existing rows must neither add nor reset any: 2 stages x 2 quests x 2
  // difficulties make 8 rows, all of them won.
  StageQuestModel::Initialize();
  EXPECT_EQ(Open<TblQuest>().size(), 8u);
  EXPECT_EQ(StageQuestModel::GetCleardQuestCount(), 8);
  const auto lists = StageQuestModel::GetOpenQuests(1);
  EXPECT_EQ(lists.at(QuestDifficulty::Hard).size(), 2u);
  // A difficulty without quests still has an entry in the map, with an empty list; at() would
  // throw if it were missing.
  EXPECT_TRUE(lists.at(QuestDifficulty::VeryHard).empty());
}

TEST_F(QuestTest, WeekdayQuestsRunInOneChainADay) {
  // All seven rows are there from the start, though the fixture adds quests for weekday 3 alone.
  // Winning 3-1 adds the row of 3-2, and winning that adds 3-1 on Hard, which makes the 9 below.
  EXPECT_EQ(Open<TblDailyQuest>().size(), 7u);
  EXPECT_EQ(DailyQuestModel::GetMaxBaseGold(), 0);
  Win<TblDailyQuest>({3, 1, 0});
  EXPECT_EQ(DailyQuestModel::GetOpenQuest(3, 0).size(), 2u);
  EXPECT_EQ(DailyQuestModel::GetMaxBaseGold(), 100);
  EXPECT_TRUE(Win<TblDailyQuest>({3, 2, 0}).setShowQuestSelected);
  EXPECT_EQ(DailyQuestModel::GetOpenQuest(3, 1).size(), 1u);
  EXPECT_EQ(Open<TblDailyQuest>().size(), 9u);
  // Two weekday quests were won, yet the daily count of cleared quests stays at 0: it does not
  // take in this family.
  EXPECT_EQ(AchievementManager::instance().GetValue(AchievementType::QuestClearNumInADay, 0), 0);
}

TEST_F(QuestTest, TodaysWeekdayIsThatOfTheUtcDateInEveryZone) {
  // POSIX zone strings count westwards, so JST-9 is nine hours ahead of UTC and EST5 five hours
  // behind it. tzset makes the C library take up the new value.
  for (const char* zone : {"JST-9", "EST5", "UTC0"}) {
    setenv("TZ", zone, 1);
    tzset();
    EXPECT_EQ(DailyQuestModel::GetCurrentDay(), 3) << zone;
  }
  // The environment outlasts the test, so the zone is taken out again before other tests of the
  // process run.
  unsetenv("TZ");
  tzset();
}

TEST_F(QuestTest, EventsOpenAtTheirStartAndTheirBossOpensTheirGacha) {
  // No stage 9 exists in the content, so what opens this gasha can only be its event.
  const MstGasha gasha{.stage_id = 9, .quest_id = 9, .event_id = 5};
  EXPECT_EQ(Open<TblEventQuest>(), (Keys{{5, 1, 0}}));
  Win<TblEventQuest>({5, 1, 0});
  EXPECT_FALSE(gasha.IsOpen());
  EXPECT_FALSE(Win<TblEventQuest>({5, 2, 0}).setShowQuestSelected);
  EXPECT_TRUE(gasha.IsOpen());

  // Exactly the moment at which event 6 starts, so the start itself already counts as open. Event
  // quests are opened by Initialize, which therefore runs again after the restart.
  RestartAt(START_TIME + DAY);
  Finish(EventQuestModel::Initialize());
  EXPECT_EQ(Open<TblEventQuest>(), (Keys{{5, 1, 0}, {5, 1, 1}, {5, 2, 0}, {6, 1, 0}}));
  EXPECT_EQ(EventQuestModel::GetMaxBaseGold(), 200);
}

TEST_F(QuestTest, AFirstWinIsPaidAndStoredForGood) {
  content().Execute("UPDATE m_quest SET drop_item_id = 4");
  content().Insert(MstDropItem{4, 30, 1, 3});
  content().Insert(MstItem{30});
  // The drop pool gives 3 of item 30, and 3 x 1.5 = 4.5 is cut to the 4 expected below.
  BuyUpgrade(UpgradeID::DAILY_MISSION_ITEM_VALUE_RATE, 1.5f);

  const ResultData result = Win({0, 1, 0}, PERFECT);
  EXPECT_TRUE(result.isWin && result.isShowStory && !result.isShowRetry);
  EXPECT_EQ(result.clearStatus, QuestHelper::FULL_STAR);
  // With no earlier win there is no record to beat, and the old time is the default one.
  EXPECT_EQ(result.oldTime, ITblQuestConstants::DEFAULT_BEST_TIME);
  EXPECT_EQ(result.gold, 200);
  EXPECT_EQ(result.diamond, 50);
  EXPECT_EQ(result.item.value().num, 4);
  EXPECT_TRUE(result.videoAds);
  EXPECT_EQ(game().maxBaseGold, 100);
  EXPECT_EQ(game().previousBattleStatus, GameDataManager::BattleStatus::Win);

  Restart();
  EXPECT_EQ(wallet().gold(), 200);
  // The wallet starts with 3000 diamonds; the 50 on top are for the first full-star win.
  EXPECT_EQ(wallet().diamond(), 3050);
  EXPECT_EQ(wallet().GetItemNum(30), 4);
  const TblQuest row = Row({0, 1, 0});
  EXPECT_EQ(row.clear_status, 7);
  EXPECT_FALSE(row.is_new);
  EXPECT_EQ(row.best_time(), 30);
  EXPECT_TRUE(row.quest_best_time().pre_quest_story_read && row.quest_best_time().post_quest_story_read);
  for (const auto counter :
       {AchievementType::StageClearNum, AchievementType::FullStarNum, AchievementType::QuestClearNumInADay}) {
    EXPECT_EQ(AchievementManager::instance().GetValue(counter, 0), 1);
  }
}

TEST_F(QuestTest, RepeatWinsKeepTheHigherStatusAndPayDiamondsOnce) {
  struct Case {
    GameResultFactory::Victory victory;
    int earned, stored, gold, diamond, best_time;
  };
  bool first = true;
  // The status is made of bits: 1 for the win, 2 for no damage, 4 for the time. The stored one is
  // replaced by a higher number and not merged: 3 after 5 leaves 5, not 7. Gold is 100, 150 or 200
  // for one, two or three stars. The 50 diamonds come with the first 7, even after lesser wins,
  // and the best time only falls.
  for (const Case& c : {Case{ONE_STAR, 1, 1, 100, 0, 90},
                        {IN_TIME, 5, 5, 150, 0, 60},
                        {UNHURT, 3, 5, 150, 0, 60},
                        {PERFECT, 7, 7, 200, 50, 30},
                        {PERFECT, 7, 7, 200, 0, 30},
                        {ONE_STAR, 1, 7, 100, 0, 30}}) {
    const ResultData result = Win({0, 1, 0}, c.victory);
    EXPECT_EQ(static_cast<int>(result.clearStatus), c.earned);
    EXPECT_EQ(result.gold, c.gold);
    EXPECT_EQ(result.diamond, c.diamond);
    // Has to be read before the next line, where exchange turns the flag off for the remaining
    // rounds.
    EXPECT_EQ(result.isShowRetry, !first);
    EXPECT_EQ(result.isShowStory, std::exchange(first, false));
    Restart();
    EXPECT_EQ(Row({0, 1, 0}).clear_status, c.stored);
    EXPECT_EQ(Row({0, 1, 0}).best_time(), c.best_time);
  }
  // 100 + 150 + 150 + 200 + 200 + 100, carried through six restarts.
  EXPECT_EQ(wallet().gold(), 900);
}

TEST_F(QuestTest, ALossStoresNoProgress) {
  Choose<TblQuest>({0, 1, 0});
  const ResultData result = GameResultFactory::SettleLoss(12);
  EXPECT_TRUE(!result.isWin && result.isShowStory && !result.setShowQuestSelected && !result.videoAds);
  EXPECT_EQ(result.time, 12);
  EXPECT_EQ(game().previousBattleStatus, GameDataManager::BattleStatus::Lose);

  Restart();
  // A loss pays nothing, so no wallet file has been written at all.
  EXPECT_FALSE(exists(UserData::GetFilePath()));
  EXPECT_EQ(Open<TblQuest>(), (Keys{{0, 1, 0}}));
  EXPECT_EQ(Row({0, 1, 0}).clear_status, 0);
  EXPECT_EQ(Row({0, 1, 0}).best_time(), ITblQuestConstants::DEFAULT_BEST_TIME);
  EXPECT_EQ(UserDB().Table<TblQuestBestTime>().Count(), 0) << "nor a record of its time";

  // Once the quest has been won its story is not shown again, not even after a loss.
  Win({0, 1, 0});
  EXPECT_FALSE(GameResultFactory::SettleLoss(12).isShowStory);
}

TEST_F(QuestTest, AnOpponentsDeckPaysOneStarAndLeavesTheLastRowAlone) {
  // Leaves a stage quest as the last chosen one before the opponent's deck takes its place; a win
  // must not be booked on that row.
  Choose<TblQuest>({0, 1, 0});
  game().quest = std::make_shared<PvPQuest>();
  // One second and full life would earn every star on a stage quest. Here the status stays at one
  // star, with 100 gold and no diamonds.
  const ResultData result = GameResultFactory::SettleWin({.time = 1, .baseLife = 5, .baseMaxLife = 5});
  EXPECT_EQ(result.clearStatus, ClearStatus::Cleared);
  EXPECT_EQ(wallet().gold(), 100);
  EXPECT_EQ(wallet().diamond(), 3000);
  EXPECT_EQ(Row({0, 1, 0}).clear_status, 0);

  std::set<std::string> backgrounds;
  // If the 13 pictures come up equally often, 500 draws miss one of them less than once in 10^15
  // runs. The set is ordered, so begin() is the lowest name.
  for (int i = 0; i < 500; ++i) backgrounds.insert(game().quest->background_image());
  EXPECT_EQ(backgrounds.size(), 13u);
  EXPECT_EQ(*backgrounds.begin(), "battle_bg06");
}

TEST_F(QuestTest, TheWeeklyBonusReachesTheWalletButNotTheGoldPage) {
  config.dateRewardBonusConfig.questGoldNumRate = 2;
  // The bonuses change weekly, and a week earlier it is the turn of quest gold. The result reports
  // 100 while the wallet receives the doubled 200.
  RestartAt(START_TIME - 7 * DAY);
  EXPECT_EQ(Win({0, 1, 0}).gold, 100);
  EXPECT_EQ(wallet().gold(), 200);
}

TEST_F(QuestTest, HugeRewardsSaturateAndAnUnknownDropIsSkipped) {
  // Quest 1 drops from pool 1 and quest 2 from pool 2, whose item 31 has no row in m_item.
  content().Execute("UPDATE m_quest SET drop_item_id = quest_id");
  content().InsertAll<MstDropItem>({{1, 30, 1, INT_MAX}, {2, 31, 1, 1}});
  content().Insert(MstItem{30});
  BuyUpgrade(UpgradeID::QUEST_GOLD_GET_RATE, 1e30f);
  BuyUpgrade(UpgradeID::FULL_STAR_BONUS_VALUE_RATE, 1e30f);
  BuyUpgrade(UpgradeID::DAILY_MISSION_ITEM_VALUE_RATE, 1e30f);
  Win({0, 1, 0}, PERFECT);
  // Pays into amounts that are already at their limits: they must stay there and not wrap around.
  Win({0, 1, 0});
  EXPECT_EQ(wallet().gold(), UserData::MAX_VALUE);
  EXPECT_EQ(wallet().diamond(), UserData::MAX_VALUE);
  EXPECT_EQ(wallet().GetItemNum(30), INT_MAX);
  EXPECT_FALSE(Win({0, 2, 0}).item);
}

TEST_F(QuestTest, StarRewardsWaitForTheUnlockAndTheWholeStageAndComeOnce) {
  AddStarRewards();
  Win({0, 1, 0}, PERFECT);
  EXPECT_FALSE(Win({0, 2, 0}).oneStarReward);
  EXPECT_EQ(UserDB().Table<TblStageReward>().Count(), 0);

  EquipmentModel::SetEnableUseEquipment(true);
  // Both quests were won before the unlock, so one replay is enough to collect the one-star
  // reward. The full-star reward still waits for quest 2, which has one star.
  ResultData result = Win({0, 1, 0});
  EXPECT_EQ(result.oneStarReward.value().equipment.id, 1);
  EXPECT_FALSE(result.fullStarReward);
  result = Win({0, 2, 0}, PERFECT);
  EXPECT_FALSE(result.oneStarReward);
  EXPECT_EQ(result.fullStarReward.value().equipment.id, 2);

  Restart();
  result = Win({0, 2, 0}, PERFECT);
  EXPECT_FALSE(result.oneStarReward || result.fullStarReward);
  EXPECT_EQ(EquipmentModel::GetCachedTblEquipment(1)->num, 2);
  EXPECT_EQ(EquipmentModel::GetCachedTblEquipment(2)->num, 1);

  // Hard has no pools: its reward stays unpaid.
  EXPECT_FALSE(Win({0, 1, 1}).oneStarReward);
  EXPECT_FALSE(Win({0, 2, 1}).oneStarReward);
  EXPECT_FALSE(UserDB().Get<TblStageReward>(0, 1).has_get_one_star_reward);
}

TEST_F(QuestTest, TheFinalBossEndsTheStoryAndEntersTheLeaderboards) {
  AddChain<MstQuest>(13, 0, 9);
  content().InsertAll<MstUnit>({{.unit_id = 7, .rarity = 1}, {.unit_id = 8, .rarity = 4}});
  // Levels 2 and 5 average 3.5 and rarities 1 and 4 average 2.5, the figures looked for in the
  // analytics file.
  UserDB().InsertAll<TblUserUnit>({{7, 2, 10}, {8, 5, 1}});
  UserDB().InsertAll<TblUserDeck>({{1, 7, 10}, {1, 8, 1}});
  UserDB().Insert(TblQuest({13, 9, 0}));
  files::WriteWhole(Platform::servicesFolder() / "game_service.json", R"({"signed_in": true})");
  PackageFile("leaderboards.json",
              R"({"NORMAL": {"title": "", "lower_is_better": true}, "LOWLEVELCLEAR": {"title": ""}})");
  Restart();
  AddRoot("Ranking").Add<VeltraRanking>();
  ASSERT_TRUE(GameService::isSignedIn());

  Win({0, 1, 0});
  Win({0, 2, 0});
  Frames(3);
  EXPECT_TRUE(GameService::BestScores("NORMAL").empty());
  EXPECT_FALSE(GameConfig::LastQuestClearBonus::EnableGetBonus());
  EXPECT_THAT(files::Read(Analytics::file()),
              testing::AllOf(HasSubstr(R"("level":3.5)"), HasSubstr(R"("rarity":2.5)")));

  // Winning 0-2 opened quest 1 of stage 1, which nobody wins here. With its row gone, no unwon
  // Normal quest is left beside the boss.
  UserDB().Execute("DELETE FROM t_quest WHERE stage_id = 1");
  Win({13, 9, 0}, PERFECT);
  Frames(5);
  // The best times in milliseconds: 90 s for each of the two one-star wins and 30 s for the boss.
  // The later perfect win of 0-1 cuts its 90 s to 30 s, which gives 150'000, and the lower score
  // replaces the higher.
  EXPECT_EQ(GameService::BestScores("NORMAL").at(0).value, 210'000);
  EXPECT_EQ(GameService::BestScores("LOWLEVELCLEAR").at(0).value, 9);
  EXPECT_TRUE(GameConfig::LastQuestClearBonus::EnableGetBonus());
  EXPECT_TRUE(PreferenceStore::GetBool(GamePreference::TITLE_IMAGE_CHANGE));
  EXPECT_TRUE(PreferenceStore::GetBool(GamePreference::UNLOCK_ADDITIONAL_QUEST));

  Win({0, 1, 0}, PERFECT);
  Frames(3);
  EXPECT_EQ(GameService::BestScores("NORMAL").at(0).value, 150'000);
}

TEST_F(QuestTest, RowsWhoseQuestsAreGoneArePassedOverAndKept) {
  Win({0, 1, 0});
  Win({0, 2, 0}, PERFECT);
  Win<TblDailyQuest>({3, 1, 0});
  Win<TblEventQuest>({5, 1, 0});
  content().Execute("DELETE FROM m_quest WHERE quest_id = 2");
  content().DeleteAll<MstDailyQuest>();
  content().DeleteAll<MstEventQuest>();
  Restart();

  EXPECT_EQ(StageQuestModel::GetMaxBaseGoldQuestInClear(0), 100);
  EXPECT_EQ(StageQuestModel::GetOpenQuests(0).at(QuestDifficulty::Normal).size(), 1u);
  EXPECT_EQ(DailyQuestModel::GetMaxBaseGold(), 0);
  EXPECT_EQ(EventQuestModel::GetMaxBaseGold(), 0);
  EXPECT_TRUE(EventQuestModel::GetOpenQuest(5, Difficulty::Normal).empty());
  // One star of 0-1 at 5 diamonds a star. The three stars of 0-2 and those of the weekday and
  // event rows do not count while their quests are missing.
  EXPECT_EQ(ResetReward::EstimateGetDiamondNum(), 5);
  EXPECT_EQ(Row({0, 2, 0}).clear_status, 7);
}

// A player with stars in every family, a levelled unit and a paid star reward.
class ResetTest : public QuestTest {
 protected:
  ResetTest() {
    AddStarRewards();
    config.resetRewardConfig = {.minDiamondNum = 10, .baseGold = 500};
    UserDB().Insert(TblUserUnit{.unit_id = 7, .unit_level = 12, .num = 3, .current_level_group_index = 1});
    BuyUpgrade(UpgradeID::RESET_RED_DIAMOND_RATE, 1.5f);
    BuyUpgrade(UpgradeID::NORMAL_DIAMOND_IN_RESET, 300.7f);
    // Comes before the wins, because a stage completed while equipment is locked pays no star
    // reward.
    EquipmentModel::SetEnableUseEquipment(true);
    Win({0, 1, 0}, IN_TIME);
    Win({0, 2, 0});
    Win<TblDailyQuest>({3, 1, 0});
    Win<TblEventQuest>({5, 1, 0}, PERFECT);
  }

  static void ExpectNothingChanged() {
    // 150 for 0-1 in time, 200 for 0-2, 100 for the weekday quest and 200 for the perfect event
    // quest.
    EXPECT_EQ(wallet().gold(), 650);
    EXPECT_EQ(wallet().redDiamond(), 0);
    EXPECT_EQ(ResetReward::GetResetNum(), 0);
    EXPECT_EQ(StageQuestModel::GetCleardQuestCount(), 2);
    EXPECT_TRUE(StageQuestModel::GetStage(1)->is_show);
    EXPECT_EQ(UserDB().Get<TblUserUnit>(7).unit_level, 12);
  }
};

TEST_F(ResetTest, PaysForTheStarsAndStartsEveryQuestOver) {
  // Taken before the reset and read after it: the cached row is changed in place, so whoever holds
  // the pointer sees the new level. The number of cards is kept.
  const TblUserUnit* unit = PlayerCardDataModel::GetCachedTblUserUnit(7);
  std::vector<int> announced;
  ResetReward::onResetProgress() = [&] { announced.push_back(-1); };
  ResetReward::onChangeResetCount().Subscribe([&](int count) { announced.push_back(count); });

  // Seven stars (2 + 1 + 1 + 3) at 5 each plus the minimum of 10 make 45, and 45 x 1.5 = 67.5 is
  // cut to 67.
  EXPECT_EQ(ResetReward::ResetProgressAndAddReward(), (7 * 5 + 10) * 150 / 100);
  EXPECT_THAT(announced, testing::ElementsAre(-1, 1));
  EXPECT_EQ(game().maxBaseGold, 100);
  EXPECT_EQ(unit->unit_level, 1);
  EXPECT_EQ(unit->current_level_group_index, 0);
  EXPECT_EQ(unit->num, 3);

  Restart();
  // The 650 gold are replaced by the base amount, not added to it, while diamonds are added, with
  // 300.7 cut to 300.
  EXPECT_EQ(wallet().gold(), 500);
  EXPECT_EQ(wallet().diamond(), 3050 + 300);
  EXPECT_EQ(wallet().redDiamond(), 67);
  EXPECT_EQ(ResetReward::GetResetNum(), 1);
  EXPECT_EQ(Open<TblQuest>(), (Keys{{0, 1, 0}}));
  EXPECT_EQ(Open<TblDailyQuest>().size(), 7u);
  EXPECT_EQ(Open<TblEventQuest>(), (Keys{{5, 1, 0}}));
  EXPECT_TRUE(StageQuestModel::GetStage(0)->is_show);
  EXPECT_FALSE(StageQuestModel::GetStage(1)->is_show);
  EXPECT_EQ(Row({0, 1, 0}).best_time(), 60);
  EXPECT_FALSE(Win({0, 1, 0}).isShowStory);
  // Needs the win of 0-1 in the line before, since the reward asks for the whole stage again.
  EXPECT_TRUE(Win({0, 2, 0}).oneStarReward) << "the star rewards can be won again";
}

TEST_F(ResetTest, AFailureInItsLastStatementChangesNothing) {
  // RAISE(ABORT) undoes the failing statement alone, so the statements before it are undone only
  // if the reset rolls its transaction back. A temporary trigger lives as long as its connection.
  UserDB().Execute(
      "CREATE TEMP TRIGGER fail BEFORE UPDATE ON t_user_unit BEGIN SELECT RAISE(ABORT, 'full'); END");
  EXPECT_ANY_THROW(ResetReward::ResetProgressAndAddReward());
  // Checked twice: first what the running game holds, then, after the restart, what was stored.
  ExpectNothingChanged();
  Restart();
  ExpectNothingChanged();
}

// Earlier versions paid first and noted the reset in the wallet. As if such a game had stopped right after
// the wallet was saved, or after the count too.
TEST_F(ResetTest, AResetThatWasPaidIsFinishedOnceAtTheNextStart) {
  struct Case {
    int storedCount;
    int questsLeft;
  };
  // With 1 already stored, pending reset 1 counts as done and only its mark is cleared; with 0 the
  // progress is still to be wiped. The first case leaves the quests as they are, which the second
  // one needs.
  for (const Case c : {Case{1, 2}, Case{0, 0}}) {
    SCOPED_TRACE(c.storedCount);
    Restart();
    ResetReward::SetResetNum(c.storedCount);
    wallet().SaveWith([](UserData& paid) {
      paid.pendingReset = 1;
      paid.set_gold(500);
      paid.set_diamond(3350);
      paid.set_redDiamond(67);
    });
    // The second start finds the mark cleared and must change nothing more: the count stays at 1
    // and the red diamonds at 67.
    for (int start = 0; start < 2; ++start) {
      Restart();
      ResetReward::FinishInterruptedReset();
      EXPECT_EQ(ResetReward::GetResetNum(), 1);
      EXPECT_EQ(StageQuestModel::GetCleardQuestCount(), c.questsLeft);
      EXPECT_EQ(UserDB().Get<TblUserUnit>(7).unit_level, c.questsLeft == 0 ? 1 : 12);
      EXPECT_EQ(UserData::LoadSaveData().pendingReset, 0);
      EXPECT_EQ(wallet().redDiamond(), 67);
    }
  }
}

TEST_F(ResetTest, AWalletThatCannotBeSavedChangesNothing) {
  files::CheckSteps([](const files::StepTaken&) { return ENOSPC; });
  EXPECT_THROW(ResetReward::ResetProgressAndAddReward(), files::WriteFailure);
  // Lifted before the restart, so that the disk works again for whatever the next start writes.
  files::CheckSteps({});
  ExpectNothingChanged();
  Restart();
  ExpectNothingChanged();
}

}  // namespace
