#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "data/rows/achievement_rows.h"
#include "data/rows/equipment_rows.h"
#include "data/rows/gasha_rows.h"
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
#include "progression/upgradable_parameter_model.h"
#include "progression/wallet_trade.h"
#include "support/faulty_storage.h"
#include "support/progression_test.h"

namespace fs = std::filesystem;

namespace {

using Fault = FaultyStorage::Fault;

// Ahead of the fixture's databases, so that every connection counts.
struct CountingDisk {
  FaultyStorage::Installed disk;
};

// Every kind of trade, each a change of the user database, the preferences and the wallet at once, struck by
// one kind of fault at each step of the disk that it takes, in turn: a fresh start finds the stores as they
// were before it or as they are after it, never a mix. Then another trade, with the disk sound again, builds
// on what was stored, and what the game shows is what the next start finds.
class TradesTest : protected CountingDisk, public ProgressionTest, public testing::WithParamInterface<Fault> {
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
    content().InsertAll<MstEquipment>(
        {{.id = 1, .rarity = 1}, {.id = 2, .rarity = 1}, {.id = 3, .rarity = 1}});
    content().Insert(MstEquipmentShop{.rarity = 1, .initial_cost = 100});
    content().Insert(MstAchievement{.id = 1,
                                    .is_daily = true,
                                    .type = static_cast<int>(AchievementType::LoginInADay),
                                    .value = 1,
                                    .reward_type = static_cast<int>(RewardType::Diamond),
                                    .reward_value = 100});
    UserDB().Execute("INSERT INTO t_stage (stage_id, is_show) VALUES (0, 1), (1, 0)");
    UserDB().Insert(TblUserUnit{.unit_id = 7, .unit_level = 8, .num = 3});
    options.fixedTime = START_TIME;
    Restart();
    StageQuestModel::Initialize();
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
  // A start, as the game's own, on whatever the folder holds, with the achievements counting.
  void Start() {
    options.fixedTime = START_TIME + DAY;
    Open();
    Boot();
    AchievementManager::instance().InitializeIfNeeded();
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
  const auto unlock = UpgradeID::UNLOCK_EQUIPMENT_AND_CHANGE_RATE;
  return {
      {"a level-up",
       {},
       [] {
         TradeWithWallet([] { return PlayerCardDataModel::LevelUp(10, 7); },
                         [](UserData& wallet) { wallet.AddGold(-4500); });
       }},
      {"a limit break", [] { PlayerCardDataModel::LevelUp(10, 7); },
       [] {
         TradeWithWallet([] { LimitBreakModel::DoLimitBreak(*PlayerCardDataModel::GetCachedTblUserUnit(7)); },
                         [](UserData& wallet) { wallet.AddItemNum(4, -3); });
       }},
      {"a draw for diamonds",
       {},
       [] {
         TradeWithWallet([] { return !GashaUtility::DoGacha({.get_card_id = 1}, 10).empty(); },
                         [](UserData& wallet) { wallet.AddDiamond(-1500); });
       }},
      {"an upgrade that unlocks equipment",
       {},
       [unlock] {
         TradeWithWallet(
             [unlock] {
               UpgradableParameterModel::instance().GetMstData(unlock).OnUnlock();
               UpgradableParameterModel::instance().Upgrade(unlock, 1);
             },
             [](UserData& wallet) { wallet.AddRedDiamond(-100); });
       }},
      {"a piece of equipment", [] { EquipmentShopModel::instance().DrawDailyProducts(); },
       [] {
         EquipmentShopModel& shop = EquipmentShopModel::instance();
         const auto products = shop.LoadProducts();
         if (products.empty()) throw std::logic_error("nothing is on sale");
         const int piece = products.front().equipment_id;
         TradeWithWallet([&] { shop.BuyProduct(piece); },
                         [](UserData& wallet) { wallet.AddRedDiamond(-100); });
       }},
      {"the reward of an achievement",
       {},
       [] { AchievementManager::instance().Receieve(UserDB().Get<TblAchievement>(1)); }},
      {"gold earned while away", [] { LeaveGold::instance().SaveDateTime(START_TIME); },
       [] {
         TradeWithWallet([] { LeaveGold::instance().ClearSaveDateTime(START_TIME + DAY); },
                         [](UserData& wallet) { wallet.AddGold(800); });
       }},
      {"the bonus for the last quest",
       {},
       [] {
         TradeWithWallet(
             [] { GameConfig::LastQuestClearBonus::SetGetBonus(GameConfig::LastQuestClearBonus::TAKEN); },
             [](UserData& wallet) { wallet.AddRedDiamond(5); });
       }},
      {"an event opened",
       {},
       [] {
         TradeWithWallet([] { EventQuestModel::SetOpenEvent(5); },
                         [](UserData& wallet) { wallet.AddRedDiamond(-30); });
       }},
      {"a ten-draw bought in the store", {}, [] { StoreGasha::Credit("ten", "receipt-1"); }},
      {"the diamonds of a video",
       {},
       [] { UserData::CreateInstance().SaveWith([](UserData& wallet) { wallet.AddDiamond(250); }); }},
      {"a won quest",
       {},
       [] {
         Win({0, 1, 0}, PERFECT);
       }},
      {"a progress reset",
       [] {
         Win({0, 1, 0}, PERFECT);
         Win({0, 2, 0});
       },
       [] { ResetReward::ResetProgressAndAddReward(); }},
  };
}

TEST_P(TradesTest, EachLandsWholeOrNotAtAllAndTheGameShowsWhatIsStored) {
  const Fault fault = GetParam();
  const fs::path start = folder.path() / "start", before = folder.path() / "before";
  Save(start);
  const std::vector<Trade> trades = Trades();
  const auto second = std::ranges::find(trades, "the diamonds of a video", &Trade::name);
  ASSERT_NE(second, trades.end());
  for (const Trade& trade : trades) {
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
      if (!struck) {
        EXPECT_EQ(found, both) << "with no fault, at " << step << " steps";
        break;
      }
      if (!sound) break;  // On to the next trade: one failure of each tells enough.
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFault, TradesTest,
                         testing::Values(Fault::Full, Fault::FailedAfter, Fault::GoneAfter, Fault::Read,
                                         Fault::Open, Fault::Access, Fault::Deletion, Fault::Kill,
                                         Fault::PowerCut, Fault::Reader, Fault::ReaderLetsGo),
                         [](const testing::TestParamInfo<Fault>& info) {
                           return std::string(FaultyStorage::Name(info.param));
                         });

}  // namespace
