#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Ahead of the fixture's databases, so that every connection counts.
struct CountingDisk {
  CountingDisk() { FaultyStorage::Install(); }
};

// Every kind of trade, each a change of the user database, the preferences and the wallet at once, failed
// and killed at each step of the disk that it takes: a fresh start finds the stores as they were before it
// or as they are after it, never a mix.
class TradesTest : protected CountingDisk, public ProgressionTest {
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
  // A start, as the game's own, on whatever the folder holds.
  void Start() {
    options.fixedTime = START_TIME + DAY;
    Open();
    Boot();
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

TEST_F(TradesTest, EachLandsWholeOrNotAtAllWhereverTheDiskFailsOrTheGameIsKilled) {
  const fs::path start = folder.path() / "start", before = folder.path() / "before";
  Save(start);
  for (const Trade& trade : Trades()) {
    SCOPED_TRACE(trade.name);
    Restore(start);
    Start();
    if (trade.arrange) trade.arrange();
    Save(before);
    const std::string stored_before = Stores();
    trade.trade();
    Reopen();
    const std::string stored_after = Stores();
    ASSERT_NE(stored_before, stored_after);
    const auto expect_whole = [&](int step) {
      const std::string found = Stores();
      EXPECT_TRUE(found == stored_before || found == stored_after) << "at step " << step << ", a mix:\n"
                                                                   << found << "\n\nbefore:\n"
                                                                   << stored_before << "\n\nafter:\n"
                                                                   << stored_after;
      return found;
    };

    for (int step = 1;; ++step) {
      Restore(before);
      Start();
      bool struck = false;
      {
        const FaultyStorage failing(FaultyStorage::Mode::Fail, step);
        try {
          trade.trade();
        } catch (...) {
          // Told to the player; what counts is what the next start finds.
        }
        struck = FaultyStorage::struck();
      }
      Faults::Take();
      Reopen();
      const std::string found = expect_whole(step);
      if (!struck) {
        EXPECT_EQ(found, stored_after) << "with no failure, at " << step << " steps";
        break;
      }
      if (HasFailure()) return;
    }

    for (int step = 1;; ++step) {
      Restore(before);
      const pid_t game = fork();
      if (game == 0) {
        Start();
        const FaultyStorage killing(FaultyStorage::Mode::Kill, step);
        try {
          trade.trade();
        } catch (...) {
          _exit(3);
        }
        _exit(0);
      }
      int status = 0;
      ASSERT_EQ(waitpid(game, &status, 0), game);
      const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << step;
      Start();
      const std::string found = expect_whole(step);
      if (!killed) {
        EXPECT_EQ(found, stored_after);
        break;
      }
      if (HasFailure()) return;
    }
  }
}

// A trade that fails at each step, and then, with the disk sound again, another in the same run: the game
// goes on from what is stored, whether the first landed or not, and the second lands on top of that.
TEST_F(TradesTest, ATradeAfterAFailedOneBuildsOnWhatWasStored) {
  const fs::path start = folder.path() / "start";
  Save(start);
  const auto trade = [this](std::string_view name) {
    for (const Trade& trade : Trades()) {
      if (trade.name == name) return trade.trade;
    }
    throw std::logic_error("no such trade");
  };
  const std::function<void()> level_up = trade("a level-up"), bonus = trade("the bonus for the last quest");
  const auto stored = [](const std::function<void()>& trades) {
    trades();
    return Stores(false);
  };
  Restore(start);
  Start();
  const std::string only_second = stored(bonus);
  Restore(start);
  Start();
  const std::string both = stored([&] {
    level_up();
    bonus();
  });

  for (int step = 1;; ++step) {
    Restore(start);
    Start();
    bool struck = false;
    {
      const FaultyStorage failing(FaultyStorage::Mode::Fail, step);
      try {
        level_up();
      } catch (...) {
        // The second trade is what this is about.
      }
      struck = FaultyStorage::struck();
    }
    Faults::Take();
    bonus();
    const std::string in_memory = UserData::CreateInstance().FileText();
    const int level = PlayerCardDataModel::GetCachedTblUserUnit(7)->unit_level;
    Reopen();
    const std::string found = Stores(false);
    EXPECT_TRUE(found == only_second || found == both) << "at step " << step << ":\n" << found;
    EXPECT_EQ(in_memory, UserData::CreateInstance().FileText()) << "at step " << step;
    EXPECT_EQ(level, PlayerCardDataModel::GetCachedTblUserUnit(7)->unit_level) << "at step " << step;
    if (!struck || HasFailure()) break;
  }
}

}  // namespace
