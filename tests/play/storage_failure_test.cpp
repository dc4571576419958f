#include <filesystem>
#include <functional>
#include <optional>

#include "app/base/game_data_manager.h"
#include "app/base/localize_id_converter.h"
#include "app/base/localize_services.h"
#include "data/rows/gasha_rows.h"
#include "data/user_data.h"
#include "engine/core/application.h"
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
#include "support/failing_store.h"
#include "support/faulty_storage.h"
#include "support/player.h"
#include "ui/ui_manager.h"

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

  // After OK, still unable to write: the trade's overlays have gone, and the page it began on takes touches.
  void ExpectTheSamePageAgain(const std::vector<std::string>& pages) {
    driver->TapWhenReady(STORAGE_NOTICE_OK);
    driver->Seconds(1);
    EXPECT_FALSE(driver->Shows("保存できませんでした"));
    EXPECT_FALSE(UIManager::instance()->overlay()) << UIManager::instance()->overlay()->name;
    EXPECT_EQ(UIManager::instance()->pages(), pages);
    EXPECT_TRUE(driver->IsActive("Canvas/Pages/" + pages.back()));
    EXPECT_THAT(driver->Buttons(), testing::Contains(testing::HasSubstr("Canvas/Pages/" + pages.back())));
  }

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
      const std::vector<std::string> pages = UIManager::instance()->pages();
      {
        break_storage();
        trade.trade();
        driver->Seconds(0.5);
        EXPECT_TRUE(driver->Shows("保存できませんでした")) << "the player is told";
        Faults::Take();
        EXPECT_EQ(trade.granted(), had);
        EXPECT_EQ(Holdings({wallet.gold(), wallet.diamond(), wallet.redDiamond()}), balances);
        ExpectTheSamePageAgain(pages);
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
         UserData::CreateInstance().SaveWith(
             [step](UserData& wallet) { wallet.SetItemNum(step.item_id, step.num); });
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

// The disk fails from some step of a trade on, before its commit, in the middle of it or after it, and
// stays so, or heals once the player has read the notice: every other run of a trade heals.
class LastingFailureTest : public StorageFailureTest {
 protected:
  static constexpr int STRIDE = 5;
  static constexpr const char* REVEAL = "Canvas/Pages/Gasha/Reveal";

  // Ahead of the game's databases, so that every connection counts.
  void SetUp() override {
    disk.emplace();
    StorageFailureTest::SetUp();
  }

  // After the notice, the player can always go somewhere: to the page that the trade began on, and from
  // there back to the quit question; or, once the save cannot even be read, to one alert and a clean end.
  void ExpectAWayOn(const std::vector<std::string>& pages) {
    // A draw that has landed goes on with its reveal, over everything, until the player taps it away.
    while (!driver->CanTap(STORAGE_NOTICE_OK)) {
      if (driver->CanTap(REVEAL)) driver->Tap(REVEAL);
      driver->Seconds(0.5);
    }
    driver->Tap(STORAGE_NOTICE_OK);
    driver->Seconds(1);
    if (driver->Shows("データを読み込めませんでした")) {
      driver->Back();
      EXPECT_FALSE(driver->Shows("アプリケーションを終了しますか？")) << "behind the alert";
      driver->Tap("System/Alert/OK");
      EXPECT_TRUE(Application::quitting());
      return;
    }
    EXPECT_FALSE(driver->Shows("保存できませんでした"));
    EXPECT_FALSE(UIManager::instance()->overlay()) << UIManager::instance()->overlay()->name;
    EXPECT_EQ(UIManager::instance()->pages(), pages);
    EXPECT_THAT(driver->Buttons(), testing::Contains(testing::HasSubstr("Canvas/Pages/" + pages.back())));
    for (std::size_t back = 0; back < pages.size(); ++back) {
      driver->Back();
      driver->Seconds(0.5);
      EXPECT_FALSE(driver->Shows("保存できませんでした")) << "on the way back from " << pages.back();
    }
    EXPECT_TRUE(driver->Shows("アプリケーションを終了しますか？"));
    driver->TapTextWhenReady("いいえ");
  }

  std::optional<FaultyStorage::Installed> disk;
};

TEST_F(LastingFailureTest, EveryFailureLeavesAWayOnWhetherItLastsOrHeals) {
  for (const Trade& trade : Trades()) {
    for (int step = 1, run = 0;; step += STRIDE, ++run) {
      const bool heals = run % 2 == 1;
      SCOPED_TRACE(fmt::format("{}, failing from step {}{}", trade.name, step, heals ? " until OK" : ""));
      trade.reach();
      const Holdings had = trade.granted();
      const std::vector<std::string> pages = UIManager::instance()->pages();
      bool struck = false;
      {
        std::optional<FaultyStorage> failing(std::in_place, FaultyStorage::Fault::Full, step);
        trade.trade();
        driver->Seconds(0.5);
        struck = FaultyStorage::struck();
        if (driver->Shows("保存できませんでした")) {
          if (heals) failing.reset();
          ExpectAWayOn(pages);
        }
        Faults::Take();
      }
      RestartToMap();
      if (!struck || trade.granted() != had || HasFailure()) break;
    }
  }
}

// Leaving the game and coming back stores the leave moment and the reminders, which the player did not ask
// for: on a disk that keeps nothing they are fault lines, each on its own, and no notice waits on the return.
TEST_F(LastingFailureTest, LeavingAndComingBackOnADiskThatKeepsNothingTellsNothing) {
  {
    const FaultyStorage failing(FaultyStorage::Fault::Full, 1);
    driver->Pause();
    driver->Resume();
    driver->Seconds(1);
    EXPECT_FALSE(driver->Shows("保存できませんでした"));
    EXPECT_THAT(Faults::Take(), testing::IsSupersetOf({testing::HasSubstr("clearing the reminders"),
                                                       testing::HasSubstr("recording the leave moment")}));
  }
  driver->Pause();
  EXPECT_TRUE(LeaveGold::instance().HasSavedDateTime());
  driver->Resume();
}

// With every write failing from the first, the player still goes everywhere that only shows, and back
// again to the quit question, with no notice on the way. (Leaving the deck editor takes the new marks off the
// cards, which the player has seen; here no card is new.)
TEST_F(LastingFailureTest, ShowingAndLeavingAPageWritesNothing) {
  UnlockEvents();
  EquipmentModel::SetEnableUseEquipment(true);
  PlayerCardDataModel::ClearNewMarks();
  options.platform.fixedTime = DeviceClock::unixSeconds() + 600;  // Too short an absence to claim.
  RestartToMap();
  const FaultyStorage failing(FaultyStorage::Fault::Full, 1);
  for (const Tab tab :
       {Tab::Event, Tab::Deck, Tab::LevelUp, Tab::Gacha, Tab::Achievements, Tab::Options, Tab::Quest}) {
    OpenTab(tab);
    driver->Seconds(1);
    if (tab == Tab::Options) driver->Back();
  }
  OpenShop("拠点強化", "Shop");
  OpenShop("軍備購入", "EquipmentShop");
  OpenLevelUp(LEVEL_UP_BUTTON);
  driver->Back();
  driver->Back();
  driver->TapTextWhenReady("アイテム一覧");
  WaitPage("ItemList");
  OpenTab(Tab::Deck);
  driver->TapTextWhenReady("軍備変更");
  WaitPage("EquipmentEdit");
  driver->TapWhenReady("EquipmentEdit/Content/Slots/Slot0");
  WaitPage("EquipmentSelect");
  OpenTab(Tab::Deck);
  driver->TapTextWhenReady("デッキ編集");
  WaitPage("DeckEdit");
  const std::size_t pages = UIManager::instance()->pages().size();
  for (std::size_t back = 1; back < pages; ++back) {
    driver->Back();
    driver->Seconds(1);
  }
  EXPECT_EQ(UIManager::instance()->pages().size(), 1u);
  driver->Back();
  driver->TapTextWhenReady("いいえ");
  EXPECT_FALSE(FaultyStorage::struck()) << "something was written";
  EXPECT_THAT(Faults::all(), testing::IsEmpty());
}

}  // namespace
