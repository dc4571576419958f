#include <filesystem>
#include <functional>

#include "app/base/game_data_manager.h"
#include "app/base/localize_id_converter.h"
#include "app/base/localize_services.h"
#include "data/rows/gasha_rows.h"
#include "data/user_data.h"
#include "engine/core/faults.h"
#include "platform/device_clock.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "progression/achievement_manager.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/equipment/equipment_model.h"
#include "progression/equipment/equipment_shop_model.h"
#include "progression/quests/event_quest_model.h"
#include "progression/quests/stage_quest_model.h"
#include "progression/reset_reward.h"
#include "progression/rewards/leave_gold.h"
#include "progression/upgradable_parameter_model.h"
#include "support/player.h"
#include "support/storage_faults.h"

namespace fs = std::filesystem;

namespace {

constexpr int RECRUIT = 7;
constexpr std::int64_t HOURS = 3600;
const std::string LEVEL_UP_OK = "Canvas/Overlay/UnitLevelUpConfirm/Background/Image/Buttons/OK/OK";
const std::string LIMIT_BREAK_OK = "Canvas/Overlay/LimitBreakConfirm/Background/Image/ButtonFrame/OK/OK";
const std::string FIRST_GOAL = "Achievements/Content/List/Scroll View/Viewport/Content/View_0/Receive";

const TblUserUnit& Recruit() { return *PlayerCardDataModel::GetCachedTblUserUnit(RECRUIT); }

// What the player sees and keeps when the game cannot write its save.
class StorageFailureTest : public PlayerTest {
 protected:
  using Holdings = std::vector<std::int64_t>;

  // Something bought from the wallet, or paid for into it: `reach` takes the game up to the touch that
  // trades, `trade` is that touch, and `granted` is what the player has of what it grants.
  struct Trade {
    std::string name;
    std::function<void()> reach;
    std::function<void()> trade;
    std::function<Holdings()> granted;
  };

  void SetUp() override {
    PlayerTest::SetUp();
    ReachMap();
    ClearThrough(1, 1);  // Which opens the shops.
    SetBalances(1'000'000, 1000, 1'000'000);
    RestartToMap();
  }

  void OpenLevelUp(const std::string& button) {
    OpenTab(Tab::LevelUp);
    const auto& units = PlayerCardDataModel::LoadHaveCards();
    const auto place = std::ranges::find(units, RECRUIT, &TblUserUnit::unit_id) - units.begin();
    const std::string card = fmt::format("{}/Card[{}]", LEVEL_UP_GRID, place);
    driver->ScrollIntoView(card);
    driver->TapWhenReady(card);
    driver->Wait(LEVEL_UP_DETAIL);
    driver->Frames();
    driver->Tap(button);
    driver->Seconds(0.3);
  }

  void OpenShop(const std::string& label, const std::string& page) {
    OpenTab(Tab::Quest);
    driver->TapTextWhenReady(label);
    WaitPage(page);
  }

  std::vector<Trade> Trades();

  // Trades while writing is impossible, and finds what was there before, as the game shows it and as it is
  // stored.
  void ExpectEveryTradeRefused(const std::function<void()>& break_storage) {
    for (const Trade& trade : Trades()) {
      SCOPED_TRACE(trade.name);
      trade.reach();
      const Holdings had = trade.granted();
      UserData& wallet = UserData::CreateInstance();
      const Holdings balances{wallet.gold(), wallet.diamond(), wallet.redDiamond()};
      const std::string saved = files::Read(UserData::GetFilePath());
      {
        break_storage();
        trade.trade();
        driver->Seconds(0.5);
        EXPECT_TRUE(driver->Shows("保存できませんでした")) << "the player is told";
        Faults::Take();
        EXPECT_EQ(trade.granted(), had);
        EXPECT_EQ(Holdings({wallet.gold(), wallet.diamond(), wallet.redDiamond()}), balances);
      }
      restore();
      EXPECT_EQ(files::Read(UserData::GetFilePath()), saved);
      RestartToMap();
      EXPECT_EQ(trade.granted(), had) << "as stored";
    }
  }

  std::function<void()> restore;
};

std::vector<StorageFailureTest::Trade> StorageFailureTest::Trades() {
  const MstLimitBreakLevel step = *Recruit().GetCurrentLimitBreakLevel();
  const MstUpgradableParameter unlock =
      UpgradableParameterModel::instance().GetMstData(UpgradeID::UNLOCK_EQUIPMENT_AND_CHANGE_RATE);
  const int product = EquipmentShopModel::instance().LoadProducts().front().equipment_id;
  const std::vector<MstEvent> events = EventQuestModel::GetOpenEvent();
  const auto event = std::ranges::find(events, false, &MstEvent::is_open);
  const std::string event_actions = fmt::format("View_{}/Panel/Side/Actions/", event - events.begin());
  const std::vector<MstGasha> gachas = MstGasha::GetAllGasha();
  const MstGasha gacha = *std::ranges::find_if(
      gachas, [](const MstGasha& mst) { return mst.IsOpen() && mst.is_free && !mst.takesRedDiamonds(); });
  const QuestKey reset_point = GameConfig::RESET_POINT_QUEST.key();

  return {
      {"a level-up", [this] { OpenLevelUp(LEVEL_UP_BUTTON); }, [this] { driver->Tap(LEVEL_UP_OK); },
       [] { return Holdings{Recruit().unit_level}; }},
      {"a limit break",
       [this, step] {
         PlayerCardDataModel::LevelUp(step.level, RECRUIT);
         UserData::CreateInstance().SetItemNum(step.item_id, step.num);
         UserData::CreateInstance().Save();
         OpenLevelUp(LIMIT_BREAK_BUTTON);
       },
       [this] { driver->Tap(LIMIT_BREAK_OK); },
       [step] {
         return Holdings{Recruit().current_level_group_index,
                         UserData::CreateInstance().GetItemNum(step.item_id)};
       }},
      {"an upgrade that unlocks equipment", [this] { OpenShop("拠点強化", "Shop"); },
       [this, unlock] {
         driver->Tap(ShopRow(LocalizeServices::instance()->GetText(
                         LocalizeIdConverter::ToUpgradableParameter(unlock.id))) +
                     "/Buy");
       },
       [unlock] {
         return Holdings{unlock.tbl().level, EquipmentModel::EnableUseEquipment()};
       }},
      {"a piece of equipment",
       [this] {
         EquipmentModel::SetEnableUseEquipment(true);
         OpenShop("軍備購入", "EquipmentShop");
       },
       [this, product] {
         driver->Tap(ShopRow(EquipmentModel::GetName(
                         product, EquipmentModel::GetCachedTblEquipment(product)->num + 1)) +
                     "/Buy");
       },
       [product] {
         return Holdings{EquipmentModel::GetCachedTblEquipment(product)->num,
                         EquipmentShopModel::instance().GetHistory(product).num};
       }},
      {"an event",
       [this, event_actions] {
         UnlockEvents();
         OpenTab(Tab::Event);
         driver->ScrollIntoView(event_actions + "DiamondButton");
         driver->Tap(event_actions + "DiamondButton");
         driver->WaitText("赤ダイヤ");
       },
       [this] { driver->TapTextWhenReady("購入する"); },
       [id = event->event_id] { return Holdings{EventQuestModel::IsOpendEvent(id)}; }},
      {"a draw for diamonds",
       [this, gacha] {
         OpenTab(Tab::Gacha);
         const std::string single = fmt::format("Content/Gasha{}/Single", gacha.id);
         driver->ScrollIntoView(single);
         driver->TapWhenReady(single);
       },
       [this] { driver->TapWhenReady("GashaConfirm/Background/Buttons/OK"); },
       [] {
         std::int64_t copies = 0;
         for (const TblUserUnit& unit : PlayerCardDataModel::LoadHaveCards()) copies += unit.num;
         return Holdings{copies,
                         AchievementManager::instance().GetValue(AchievementType::DiamondGashaNum, 0)};
       }},
      {"the reward of an achievement", [this] { OpenTab(Tab::Achievements); },
       [this] { driver->TapWhenReady(FIRST_GOAL); },
       [] {
         return Holdings{UserDB().Table<TblAchievement>().Where(&TblAchievement::has_received, true).Count()};
       }},
      {"gold earned while away",
       [this] {
         driver->Pause();
         options.platform.fixedTime = DeviceClock::unixSeconds() + 5 * HOURS;
         RestartToMap();
         GameDataManager::instance()->config.leaveGoldConfig.rewardVideoRate = 0;
         driver->TapWhenReady("Entries/LeaveGold");
         driver->Seconds(0.5);
       },
       [this] { driver->TapText("受け取る"); },
       [] { return Holdings{LeaveGold::instance().HasSavedDateTime()}; }},
      {"a progress reset",
       [this, reset_point] {
         ClearThrough(reset_point.group, reset_point.quest_id);
         GameConfig::LastQuestClearBonus::SetGetBonus(GameConfig::LastQuestClearBonus::TAKEN);
         RestartToMap();
         driver->TapTextWhenReady("リセット");
         driver->WaitText("赤ダイヤ");
       },
       [this] { driver->TapTextWhenReady("リセットする"); },
       [] {
         return Holdings{ResetReward::GetResetNum(), StageQuestModel::GetCleardQuestCount()};
       }},
  };
}

TEST_F(StorageFailureTest, AFullDiskIsReportedAndNothingIsHadForFreeOrPaidInVain) {
  std::optional<FullDisk> full;
  restore = [&] { full.reset(); };
  ExpectEveryTradeRefused([&] { full.emplace(); });
}

TEST_F(StorageFailureTest, AReadOnlyFolderIsReportedAndNothingIsHadForFreeOrPaidInVain) {
  std::optional<ReadOnlyFolder> read_only;
  restore = [&] { read_only.reset(); };
  ExpectEveryTradeRefused([&] { read_only.emplace(options.platform.dataFolder); });
}

}  // namespace
