#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "data/rows/achievement_rows.h"
#include "data/rows/equipment_rows.h"
#include "data/rows/gasha_rows.h"
#include "data/rows/item_rows.h"
#include "data/rows/prepared_file_rows.h"
#include "data/rows/stage_rows.h"
#include "data/rows/tables.h"
#include "data/rows/unit_rows.h"
#include "data/save_transaction.h"
#include "engine/core/faults.h"
#include "platform/files.h"
#include "platform/preference_store.h"
#include "progression/achievement_manager.h"
#include "progression/cards/gasha_utility.h"
#include "progression/cards/limit_break_model.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/cards/store_gasha.h"
#include "progression/equipment/equipment_model.h"
#include "progression/equipment/equipment_shop_model.h"
#include "progression/quests/daily_quest_model.h"
#include "progression/quests/event_quest_model.h"
#include "progression/quests/stage_quest_model.h"
#include "progression/reset_reward.h"
#include "progression/rewards/leave_gold.h"
#include "progression/rewards/reward_utility.h"
#include "progression/start_of_day.h"
#include "progression/upgradable_parameter_model.h"
#include "progression/wallet_trade.h"
#include "support/faulty_storage.h"
#include "support/progression_test.h"

namespace fs = std::filesystem;

namespace {

using Fault = FaultyStorage::Fault;

// A kind of fault, over one share of the table of trades: a fault that stops the game takes a process of its
// own at every step, so its trades are shared among tests that can run side by side.
struct Striking {
  Fault fault;
  int share = 0, shares = 1;
};

std::vector<Striking> EveryFault() {
  std::vector<Striking> every;
  for (const Fault fault :
       {Fault::Full, Fault::FailedAfter, Fault::GoneAfter, Fault::Read, Fault::Open, Fault::Access,
        Fault::Deletion, Fault::Kill, Fault::PowerCut, Fault::Reader, Fault::ReaderLetsGo}) {
    const int shares = FaultyStorage::Stops(fault) ? 3 : 1;
    for (int share = 0; share < shares; ++share) every.push_back({fault, share, shares});
  }
  return every;
}

// Ahead of the fixture's databases, so that every connection counts.
struct CountingDisk {
  FaultyStorage::Installed disk;
};

// Every kind of trade, each a change of the user database, the preferences and the wallet at once, struck by
// one kind of fault at each step of the disk that it takes, in turn: a fresh start finds the stores as they
// were before it or as they are after it, never a mix. Then another trade, with the disk sound again, builds
// on what was stored, and what the game shows is what the next start finds.
class TradesTest : protected CountingDisk,
                   public ProgressionTest,
                   public testing::WithParamInterface<Striking> {
 protected:
  struct Trade {
    std::string name;
    std::function<void()> arrange;  // In a run of its own, before the trade.
    std::function<void()> trade;
  };

  TradesTest() {
    for (const int id : {7, 8})
      content().Insert(MstUnit{.unit_id = id, .rarity = 1, .limit_break_group_id = 1});
    for (int level = 1; level <= 12; ++level)
      content().Insert(MstUnitLevelParameter{7, level, 100 * level, level});
    content().InsertAll<MstLimitBreakLevel>({{1, 30, 0, 0}, {2, 10, 4, 3}});
    content().InsertAll<MstLimitBreakLevelGroup>({{1, 1}, {1, 2}});
    content().InsertAll<MstGetCardData>({{1, 8, 1, 2}});
    content().Insert(
        MstGasha{.id = 1, .get_card_id = 1, .android_store_id = "one", .android_store_id_10 = "ten"});
    content().Execute("INSERT INTO m_event (event_id, start_at, diamond_num) VALUES (5, ?, 30)",
                      {START_TIME});
    AddChain<MstQuest>(0, 0, 2);
    AddChain<MstQuest>(1, 0, 2);
    AddChain<MstQuest>(13, 0, 9);  // The last stage, whose boss is the final one.
    AddChain<MstDailyQuest>(3, 0, 2);
    AddChain<MstEventQuest>(5, 0, 2);
    content().Execute("UPDATE m_quest SET drop_item_id = 4");
    content().Insert(MstDropItem{4, 30, 1, 3});
    content().Insert(MstItem{30});
    content().InsertAll<MstEquipment>(
        {{.id = 1, .rarity = 1}, {.id = 2, .rarity = 1}, {.id = 3, .rarity = 1}});
    content().Insert(MstEquipmentShop{.rarity = 1, .initial_cost = 100});
    content().InsertAll<MstEquipmentRewardData>({{10, 1, 1, 2}, {20, 2, 1, 1}});
    content().Insert(MstStageReward{0, 0, 10, 20});
    const auto goal = [](int id, int parent, bool daily, AchievementType type) {
      return MstAchievement{.id = id,
                            .parent_id = parent,
                            .is_daily = daily,
                            .type = static_cast<int>(type),
                            .value = 1,
                            .reward_type = static_cast<int>(RewardType::Diamond),
                            .reward_value = 100};
    };
    content().InsertAll<MstAchievement>({goal(1, 0, true, AchievementType::LoginInADay),
                                         goal(2, 0, false, AchievementType::GoldNum),
                                         goal(3, 2, false, AchievementType::GoldNum)});
    UserDB().Execute("INSERT INTO t_stage (stage_id, is_show) VALUES (0, 1), (1, 0)");
    UserDB().Insert(TblQuest({13, 9, 0}));
    UserDB().Insert(TblUserUnit{.unit_id = 7, .unit_level = 8, .num = 3});
    options.fixedTime = START_TIME;
    Restart();
    StageQuestModel::Initialize();
    DailyQuestModel::Initialize();
    Finish(EventQuestModel::Initialize());
    AchievementManager::instance().InitializeIfNeeded();
    wallet().SaveWith([](UserData& rich) {
      rich.set_gold(100'000);
      rich.set_redDiamond(10'000);
      rich.SetItemNum(4, 5);
    });
  }

  std::vector<Trade> Trades();

  // Ends the run and puts the data folder as `saved` holds it: nothing of the run goes along.
  void Restore(const fs::path& saved) {
    RestartRun();
    fs::remove_all(options.dataFolder);
    fs::copy(saved, options.dataFolder, fs::copy_options::recursive);
  }
  // A start, as the game's own, on whatever the folder holds. The achievements count from its beginning, as
  // they do once the title has loaded, so that a trade counts the same in any run.
  void Start() {
    options.fixedTime = START_TIME + DAY;
    Open();
    Boot();
    AchievementManager::instance();
  }
  void Reopen() {
    RestartRun();
    Start();
  }
  void Save(const fs::path& copy) {
    RestartRun();  // Nothing is open while the files are copied.
    fs::remove_all(copy);
    fs::copy(options.dataFolder, copy, fs::copy_options::recursive);
    Start();
  }

  // Every stored row, preference and the wallet, as text. The count of wallets prepared goes on with each
  // trade that tried, landed or not, so it is left out where such trades are compared.
  static std::string Stores(bool with_count = true) {
    SQLite::Database& save = UserDB().native();
    std::string text;
    for (const TableSchema* table : UserTables()) {
      if (!with_count && table == &TblPreparedFile::schema()) continue;
      std::vector<int> order;
      for (std::size_t column = 1; column <= table->columns.size(); ++column) order.push_back(column);
      SQLite::Statement rows(
          save, fmt::format("SELECT * FROM {} ORDER BY {}", table->name, fmt::join(order, ", ")));
      text += table->name + ":";
      while (rows.executeStep()) {
        for (int column = 0; column < rows.getColumnCount(); ++column)
          text += " " + rows.getColumn(column).getString();
        text += ";";
      }
      text += "\n";
    }
    SQLite::Statement preferences(save, "SELECT key, quote(value) FROM preferences.preference ORDER BY key");
    while (preferences.executeStep()) {
      text += fmt::format("{} = {}\n", preferences.getColumn(0).getString(),
                          preferences.getColumn(1).getString());
    }
    const std::optional<std::string> wallet = files::ReadIfExists(UserData::GetFilePath());
    return text + "wallet: " + (wallet ? UserData::LoadSaveData().FileText() : "none");
  }

  // What the game shows of the stores, from what it holds in memory: the wallet, the players' rows that the
  // models keep, and the preferences that trades change.
  static std::string Shown() {
    std::string text = "wallet: " + UserData::CreateInstance().FileText() + "\n";
    for (const int unit : {7, 8}) {
      if (const TblUserUnit* row = PlayerCardDataModel::GetCachedTblUserUnit(unit)) {
        text += fmt::format("unit {}: level {}, {} cards, step {}\n", unit, row->unit_level, row->num,
                            row->current_level_group_index);
      }
    }
    for (const int piece : {1, 2, 3}) {
      if (const TblEquipment* row = EquipmentModel::GetCachedTblEquipment(piece))
        text += fmt::format("equipment {}: {}\n", piece, row->num);
    }
    for (const TblEquipmentShopDailyHistory& product : EquipmentShopModel::instance().LoadProducts())
      text += fmt::format("on sale: {}, {} bought\n", product.equipment_id, product.num);
    text += fmt::format(
        "equipment unlocked at level {}\n",
        UpgradableParameterModel::instance().GetTblData(UpgradeID::UNLOCK_EQUIPMENT_AND_CHANGE_RATE).level);
    std::vector<std::string> keys = {"GET_LAST_QUEST_CLEAR_BONUS", "EVENT_OPEN_5", "RESET_NUM",
                                     "ENABLE_USE_EQUIPMENTS", "LEAVE_GOLD_TIME"};
    SQLite::Statement stored(UserDB().native(), "SELECT key FROM preferences.preference ORDER BY key");
    while (stored.executeStep()) keys.push_back(stored.getColumn(0).getString());
    for (const std::string& key : keys) {
      text += fmt::format("{} = {} / {}\n", key, PreferenceStore::GetLong(key, -1),
                          PreferenceStore::GetString(key, "none"));
    }
    return text;
  }

  // Runs the trade with the fault at the step, and says whether the fault struck. A fault that stops the
  // game stops a process of its own, and the game starts again on what it left.
  bool Strike(const Trade& trade, Fault fault, int step, std::uint32_t seed) {
    if (!FaultyStorage::Stops(fault)) {
      Start();
      bool struck = false;
      {
        const FaultyStorage striking(fault, step, seed);
        try {
          trade.trade();
        } catch (...) {
          // Told to the player; what counts is what the game holds and what the next start finds.
        }
        struck = FaultyStorage::struck();
      }
      Faults::Take();
      return struck;
    }
    const pid_t game = fork();
    if (game == 0) {
      Start();
      const FaultyStorage striking(fault, step, seed);
      try {
        trade.trade();
      } catch (...) {
        _exit(3);
      }
      _exit(0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(game, &status, 0), game);
    const bool stopped = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(stopped || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "at step " << step;
    Start();
    return stopped;
  }
};

std::vector<TradesTest::Trade> TradesTest::Trades() {
  const auto upgrade = [](UpgradeID id) { return UpgradableParameterModel::instance().GetMstData(id); };
  const auto video = [](VideoAdRewardType reward) {
    VideoAdUIArgument offer{.reward = reward, .value = 250};
    if (reward == VideoAdRewardType::Equipment)
      offer.equipment = RewardEquipment{*EquipmentModel::GetCachedMstEquipment(3), 2};
    RewardUtility::PayVideoAd(offer);
  };
  const auto clear_stage_zero = [] {
    EquipmentModel::SetEnableUseEquipment(true);
    Win({0, 1, 0}, PERFECT);
  };
  return {
      {"a level-up", {}, [] { PlayerCardDataModel::BuyLevelUp(10, 7, 4500); }},
      {"a limit break", [] { PlayerCardDataModel::LevelUp(10, 7); },
       [] { LimitBreakModel::BuyLimitBreak(*PlayerCardDataModel::GetCachedTblUserUnit(7)); }},
      {"a draw for diamonds", {}, [] { GashaUtility::BuyWithDiamonds({.get_card_id = 1, .cost = 150}, 10); }},
      {"an upgrade that unlocks equipment",
       {},
       [upgrade] {
         UpgradableParameterModel::instance().Buy(upgrade(UpgradeID::UNLOCK_EQUIPMENT_AND_CHANGE_RATE));
       }},
      {"a piece of equipment", [] { EquipmentShopModel::instance().DrawDailyProducts(); },
       [] {
         EquipmentShopModel& shop = EquipmentShopModel::instance();
         const auto products = shop.LoadProducts();
         if (products.empty()) throw std::logic_error("nothing is on sale");
         shop.Buy(products.front().equipment_id);
       }},
      {"the reward of an achievement",
       {},
       [] { AchievementManager::instance().Receieve(UserDB().Get<TblAchievement>(1)); }},
      {"the reward of an achievement that opens the next goal",
       {},
       [] { AchievementManager::instance().Receieve(UserDB().Get<TblAchievement>(2)); }},
      {"gold earned while away", [] { LeaveGold::instance().SaveDateTime(START_TIME); },
       [] { LeaveGold::instance().Claim(800, START_TIME + DAY, false); }},
      {"gold earned while away, doubled by a video", [] { LeaveGold::instance().SaveDateTime(START_TIME); },
       [] { LeaveGold::instance().Claim(1600, START_TIME + DAY, true); }},
      {"the bonus for the last quest", {}, [] { StageQuestModel::TakeLastQuestClearBonus(5); }},
      {"an event opened", {}, [] { EventQuestModel::BuyOpenEvent(MasterDB().Get<MstEvent>(5)); }},
      {"a ten-draw bought in the store", {}, [] { StoreGasha::Credit("ten", "receipt-1"); }},
      {"a single draw bought in the store", {}, [] { StoreGasha::Credit("one", "receipt-2"); }},
      {"a ten-draw delivered again, whose bonus is owed",
       [] { UserDB().Insert(TblStoreReceipt{"receipt-3"}); }, [] { StoreGasha::Credit("ten", "receipt-3"); }},
      {"the diamonds of a video", {}, [video] { video(VideoAdRewardType::Diamond); }},
      {"the gold of a video", {}, [video] { video(VideoAdRewardType::Gold); }},
      {"the equipment of a video", {}, [video] { video(VideoAdRewardType::Equipment); }},
      {"a won quest, with its drop",
       {},
       [] {
         Win({0, 1, 0}, PERFECT);
       }},
      {"a quest won again",
       [] {
         Win({0, 1, 0}, PERFECT);
       },
       [] {
         Win({0, 1, 0});
       }},
      {"a won boss, with the stage's star rewards", clear_stage_zero,
       [] {
         Win({0, 2, 0}, PERFECT);
       }},
      {"the final boss",
       {},
       [] {
         Win({13, 9, 0}, PERFECT);
       }},
      {"a won event quest",
       {},
       [] {
         Win<TblEventQuest>({5, 1, 0}, PERFECT);
       }},
      {"a won weekday quest",
       {},
       [] {
         Win<TblDailyQuest>({3, 1, 0}, PERFECT);
       }},
      {"a progress reset",
       [] {
         Win({0, 1, 0}, PERFECT);
         Win({0, 2, 0});
         StageQuestModel::TakeLastQuestClearBonus(5);
       },
       [] { ResetReward::ResetProgressAndAddReward(); }},
      {"a progress reset that an earlier version left unfinished",
       [] {
         Win({0, 1, 0}, PERFECT);
         wallet().SaveWith([](UserData& paid) { paid.pendingReset = 1; });
       },
       [] { ResetReward::FinishInterruptedReset(); }},
      {"the start on a new day", {}, [] { StartTheDay(); }},
  };
}

// The journals that tied the files of a commit together, which a start deletes once nothing needs them.
int LeftoverTies() {
  int found = 0;
  for (const auto& entry : fs::directory_iterator(UserData::GetFilePath().parent_path())) {
    found += entry.path().filename().string().find("-mj") != std::string::npos;
  }
  return found;
}

TEST_P(TradesTest, EachLandsWholeOrNotAtAllAndTheGameShowsWhatIsStored) {
  const auto [fault, share, shares] = GetParam();
  const fs::path start = folder.path() / "start", before = folder.path() / "before";
  Save(start);
  const std::vector<Trade> trades = Trades();
  const auto second = std::ranges::find(trades, "the diamonds of a video", &Trade::name);
  ASSERT_NE(second, trades.end());
  for (std::size_t index = share; index < trades.size(); index += shares) {
    const Trade& trade = trades[index];
    SCOPED_TRACE(trade.name);
    Restore(start);
    Start();
    if (trade.arrange) trade.arrange();
    Save(before);
    const std::string stored_before = Stores();
    second->trade();
    const std::string second_only = Stores(false);
    Restore(before);
    Start();
    trade.trade();
    Reopen();
    const std::string stored_after = Stores();
    ASSERT_NE(stored_before, stored_after);
    second->trade();
    const std::string both = Stores(false);

    for (int step = 1;; ++step) {
      Restore(before);
      const bool struck = Strike(trade, fault, step, step * 7919u + trade.name.size());
      bool sound = true;
      if (FaultyStorage::Stops(fault)) {
        // What the game left when it stopped, as a start finds it.
        const std::string found = Stores();
        sound = found == stored_before || found == stored_after;
        EXPECT_TRUE(sound) << "at step " << step << ", a mix:\n"
                           << found << "\n\nbefore:\n"
                           << stored_before << "\n\nafter:\n"
                           << stored_after;
      }
      second->trade();
      Faults::Take();
      const std::string shown = Shown();
      Reopen();
      const std::string found = Stores(false), found_shown = Shown();
      sound = sound && (found == second_only || found == both) && shown == found_shown;
      EXPECT_TRUE(found == second_only || found == both) << "at step " << step << ", after another trade:\n"
                                                         << found << "\n\non what was before:\n"
                                                         << second_only << "\n\non what was after:\n"
                                                         << both;
      EXPECT_EQ(shown, found_shown) << "at step " << step << ", what the game showed and what a start finds";
      EXPECT_EQ(LeftoverTies(), 0) << "at step " << step << ", a tie of a commit that no journal needs";
      if (!struck) {
        EXPECT_EQ(found, both) << "with no fault, at " << step << " steps";
        break;
      }
      if (!sound) break;  // On to the next trade: one failure of each tells enough.
    }
  }
}

std::string NameOf(const testing::TestParamInfo<Striking>& striking) {
  const std::string name(FaultyStorage::Name(striking.param.fault));
  if (striking.param.shares == 1) return name;
  return fmt::format("{}{}of{}", name, striking.param.share + 1, striking.param.shares);
}

INSTANTIATE_TEST_SUITE_P(EveryFault, TradesTest, testing::ValuesIn(EveryFault()), NameOf);

}  // namespace
