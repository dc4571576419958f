/*
 * Fills a master and a save database with made-up rows in a bench folder, starts a run on them,
 * and times single reads and whole write operations. FinishedGame does all of the setup in its
 * constructor, so each benchmark creates one ahead of its timed loop. The order there matters: the
 * platform is opened on the folder first, then the files are filled, and last the data services
 * are initialised on them. The two benchmarks that write also step a frame in each round, so that
 * frame is part of their time.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "app/base/application_time.h"
#include "bench_folder.h"
#include "data/data_services2.h"
#include "data/master_db_client.h"
#include "data/rows/quest_rows.h"
#include "data/rows/tables.h"
#include "data/rows/unit_rows.h"
#include "data/rows/upgrade_rows.h"
#include "data/user_db_client.h"
#include "engine/frame_loop.h"
#include "platform/platform.h"
#include "progression/achievement_manager.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/equipment/equipment_model.h"
#include "progression/quests/game_result_factory.h"
#include "progression/wallet_trade.h"

// Reading one row by its key, through the row mapping and with a bare prepared statement as the yardstick;
// settling a win for a player who has cleared everything; and one trade, a level-up bought with gold, from
// the grant to the wallet in place. All of it on real files.

namespace {

// The 4,000 level rows are numbered by one index that splits into unit and level: 105 is unit 1,
// level 5. Units run from 0 to 39 and levels from 0 to 99.
constexpr int UNITS = 40, LEVELS = 100;
constexpr int STAGES = 14, QUESTS = 9, DIFFICULTIES = 3;
constexpr int GOALS = 100;

void CreateTables(SQLiteConnection& database, const std::vector<const TableSchema*>& tables) {
  for (const TableSchema* table : tables) database.CreateTable(*table);
}

// Both databases get rows under the same key. The last quest of a stage is its boss.
void AddClearedQuest(SQLiteConnection& master, SQLiteConnection& save, QuestKey key) {
  MstQuest quest(key);
  quest.is_boss = key.quest_id == QUESTS;
  quest.base_gold = 1000;
  quest.drop_item_id = 1;
  master.Insert(quest);
  TblQuest row(key);
  row.clear_status = static_cast<int>(QuestHelper::FULL_STAR);
  save.Insert(row);
  save.Insert(TblQuestBestTime(key));
}

void FillDatabases() {
  // SQLite creates a missing file but not a missing folder.
  std::filesystem::create_directories(Platform::filesFolder());
  SQLiteConnection master(MasterDBClient(nullptr).GetFilePath(), SQLiteConnection::Access::ReadWriteCreate);
  SQLiteConnection save(UserDBClient().GetFilePath(), SQLiteConnection::Access::ReadWriteCreate);
  // One transaction for each file spares SQLite a commit of its own for every one of the thousands
  // of inserts.
  Transaction filling_master(master), filling_save(save);
  CreateTables(master, MasterTables());
  CreateTables(save, UserTables());
  for (int i = 0; i < UNITS * LEVELS; ++i)
    master.Insert(MstUnitLevelParameter{i / LEVELS, i % LEVELS, i, i, 1.5f});
  for (int id = 0; id < UNITS; ++id) master.Insert(MstUnit{.unit_id = id, .limit_break_group_id = 1});
  master.Insert(MstLimitBreakLevel{1, LEVELS, 0, 0});
  master.Insert(MstLimitBreakLevelGroup{1, 1});
  save.Insert(TblUserUnit{.unit_id = 0, .unit_level = 1, .num = 1});
  for (int i = 0; i < STAGES * QUESTS * DIFFICULTIES; ++i) {
    // The stage changes fastest, then the quest, then the difficulty. Index 200 gives stage 4,
    // quest 6, difficulty 1, and the 378 indices give as many different keys.
    AddClearedQuest(master, save, {i % STAGES, i / STAGES % QUESTS + 1, i / STAGES / QUESTS});
  }
  for (int id = 1; id <= static_cast<int>(UpgradeID::NORMAL_DIAMOND_IN_RESET); ++id)
    master.Insert(MstUpgradableParameter{id});
  for (int id = 1; id <= GOALS; ++id)
    master.Insert(MstAchievement{.id = id, .type = id % 15, .value = 1'000'000 * id});
  master.Insert(MstDropItem{1, 1, 1, 1});
  master.Insert(MstItem{1});
  filling_master.Commit();
  filling_save.Commit();
}

// A run on a data folder of its own, with both databases open.
class FinishedGame final {
 public:
  FinishedGame() {
    Scenes::Register("Empty", [](Scene&) {});
    Scenes::Load("Empty");
    FrameLoop::Step(0);
    Platform::Open({.dataFolder = _folder.path});
    FillDatabases();
    // Initialisation is a routine that advances with the frames, so frames of no length are
    // stepped until it has ended. Only then may a benchmark read.
    const RoutineHandle opening = RunDetached(DataServices2::instance()->Initialize(nullptr));
    while (opening.running()) FrameLoop::Step(0);
  }

 private:
  // Members are destroyed in reverse order, so the run ends before the folder that its databases
  // lie in goes.
  const BenchFolder _folder;
  std::optional<Run> _run{std::in_place};
};

void ReadRowByKey(benchmark::State& state) {
  const FinishedGame game;
  int i = 0;
  for (auto _ : state) {
    // As 7 and 4,000 share no factor, the walk reaches every key before it repeats one, and
    // neighbouring reads ask for different rows.
    i = (i + 7) % (UNITS * LEVELS);
    benchmark::DoNotOptimize(MasterDB().Get<MstUnitLevelParameter>(i / LEVELS, i % LEVELS));
  }
}
BENCHMARK(ReadRowByKey);

void ReadRowByKeyInBareSqlite(benchmark::State& state) {
  const FinishedGame game;
  sqlite3* database = nullptr;
  sqlite3_stmt* select = nullptr;
  // A connection of its own, read-only and without SQLite's mutex, which is enough because a
  // single thread uses it.
  sqlite3_open_v2(MasterDBClient(nullptr).GetFilePath().c_str(), &database,
                  SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_prepare_v2(database, "SELECT * FROM m_unit_level_parameter WHERE unit_id = ? AND level = ?", -1,
                     &select, nullptr);
  int i = 0;
  for (auto _ : state) {
    i = (i + 7) % (UNITS * LEVELS);
    sqlite3_bind_int(select, 1, i / LEVELS);
    sqlite3_bind_int(select, 2, i % LEVELS);
    if (sqlite3_step(select) != SQLITE_ROW) state.SkipWithError("the row is missing");
    // SQLite converts a column only when it is asked for, so each one is read to count the cost of
    // fetching the values.
    for (int column = 0; column < sqlite3_column_count(select); ++column) {
      benchmark::DoNotOptimize(sqlite3_column_double(select, column));
    }
    // Without the reset, the next round's binds would fail, as SQLite refuses to bind to a
    // statement that is still being stepped.
    sqlite3_reset(select);
  }
  // The statement has to go first, since sqlite3_close refuses a connection that still has one.
  sqlite3_finalize(select);
  sqlite3_close(database);
}
BENCHMARK(ReadRowByKeyInBareSqlite);

void SettleWinWithEveryQuestCleared(benchmark::State& state) {
  const FinishedGame game;
  auto& boot = Scenes::active().Add("Boot").Add<GameDataManager>();
  boot.set_enabled(false);
  boot.config.dateRewardBonusConfig = {1, 1, 1, 1};
  bool no_time = false;
  ApplicationTime::instance()->Init(no_time);
  AchievementManager::instance().InitializeIfNeeded();
  EquipmentModel::SetEnableUseEquipment(true);
  // FillDatabases makes this key: the boss quest of the last stage at the lowest difficulty.
  boot.t_quest = std::make_shared<TblQuest>(UserDB().Get<TblQuest>(STAGES - 1, QUESTS, 0));
  boot.quest = boot.t_quest->mst();

  // Each win is a second faster than the one before. A float holds whole numbers exactly up to
  // 2^24, so every decrement from 1,000,000 takes effect.
  float time = 1e6f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GameResultFactory::SettleWin({.time = --time, .baseLife = 1, .baseMaxLife = 1}));
    FrameLoop::Step(0);
  }
}
BENCHMARK(SettleWinWithEveryQuestCleared)->UseRealTime()->Unit(benchmark::kMillisecond);

// The levels go up and down again in turn, so that every round writes.
void LevelUpTrade(benchmark::State& state) {
  const FinishedGame game;
  AchievementManager::instance().InitializeIfNeeded();
  UserData::CreateInstance().SaveWith([](UserData& wallet) { wallet.set_gold(UserData::MAX_VALUE / 2); });
  int level = 1;
  for (auto _ : state) {
    // Runs through 1 to 98 and then starts at 1 again, so the level asked for below stays within 2
    // to 99, the highest that has a row.
    level = level % (LEVELS - 2) + 1;
    const bool levelled = TradeWithWallet([level] { return PlayerCardDataModel::LevelUp(level + 1, 0); },
                                          [](UserData& wallet) { wallet.AddGold(-100); });
    if (!levelled) state.SkipWithError("the level-up was refused");
    // After the request for level 99 the unit goes back to level 1 directly in the table, so that
    // the next request, for level 2, is a step up again.
    if (level == LEVELS - 2) UserDB().Execute("UPDATE t_user_unit SET unit_level = 1");
    FrameLoop::Step(0);
  }
}
BENCHMARK(LevelUpTrade)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
