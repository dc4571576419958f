#include <functional>
#include <optional>

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include "app/base/game_data_manager.h"
#include "battle/camera_move_controller.h"
#include "battle/player_auto_play.h"
#include "battle/spawn_unit_manager.h"
#include "battle/units/unit_life_component.h"
#include "data/data_services2.h"
#include "data/rows/quest_rows.h"
#include "data/user_data.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "platform/preference_store.h"
#include "progression/equipment/equipment_model.h"
#include "screens/result/result_ui_component.h"
#include "support/battle_test.h"
#include "support/failing_store.h"
#include "ui/ui_manager.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

constexpr const char* MAP = "NewStageQuestSelect";

bool MapIsShown() {
  const Ref<UIManager> stack = UIManager::instance();
  return !stack->pages().empty() && stack->pages().back() == MAP && !stack->LoadCanvas->activeSelf();
}

// A battle that ends while the game cannot write its save: whatever it could not store, the player is told
// so, and OK leads to the map of what was stored. A won battle is the exception: see `UnsavedWinTest`.
class BattleStorageFailureTest : public BattleTest {
 protected:
  // `reach` takes the battle up to the touch or the moment that stores, and `store` is that. A folder that
  // turns read-only keeps the database open for writing, so what stores nothing else fails only on a full
  // disk.
  struct Place {
    std::string name;
    std::function<void()> reach, store;
    bool databaseOnly = false;
  };

  // The result of a win with an offer of a video, passed on to the offer's page.
  void ReachOffer(VideoAdUIArgument offer) {
    game().hasFinish = true;
    UIManager::instance()->ShowPage("Result", ResultData{.isWin = true,
                                                         .quest = GameDataManager::instance()->quest,
                                                         .clearStatus = ClearStatus::Cleared,
                                                         .videoAds = std::move(offer)});
    driver->TapWhenReady("ResultCanvas/Pages/Result/NextButton/NextButton");
    driver->TapWhenReady("GoldGet/NextButton");
  }

  std::vector<Place> Places() {
    const auto watch = [this](const char* page) {
      return [this, page] { driver->TapWhenReady(fmt::format("{}/Watch", page)); };
    };
    return {
        {"the gold of a video", [this] { ReachOffer({.reward = VideoAdRewardType::Gold, .value = 5000}); },
         watch("GoldVideoAd")},
        {"the equipment of a video",
         [this] {
           ReachOffer({.reward = VideoAdRewardType::Equipment,
                       .equipment = RewardEquipment{EquipmentModel::cacheMst().begin()->second, 1}});
         },
         watch("EquipmentVideoAd"), true},
    };
  }

  // Plays each place with the store failing in each way, presses OK, and looks at where that leads while
  // writing is still impossible.
  void ExpectTheMapAfterEveryPlace(const std::function<void()>& break_storage,
                                   const std::function<void()>& restore, bool full_disk) {
    for (const Place& place : Places()) {
      if (place.databaseOnly && !full_disk) continue;
      SCOPED_TRACE(place.name);
      ChooseQuest(QUIET);
      BeginBattle();
      place.reach();
      const UserData stored = UserData::LoadSaveData();
      break_storage();
      place.store();
      driver->WaitText("保存できませんでした");
      Faults::Take();

      // Either way out of the notice leads on. The result's pages turn the back key off.
      if (full_disk || !UIManager::instance()->enableBackKey) {
        driver->TapWhenReady(STORAGE_NOTICE_OK);
      } else {
        driver->Back();
      }
      driver->WaitScene("Title");
      driver->WaitUntil("the map", MapIsShown);
      driver->Seconds(1);
      Faults::Take();  // Of what the battle and the map would have stored on their way.
      EXPECT_FALSE(driver->Shows("保存できませんでした"));
      EXPECT_FALSE(UIManager::instance()->overlay());
      EXPECT_TRUE(driver->IsActive(fmt::format("{}/QuestSelectView", MAP))) << "at the quest just played";
      EXPECT_THAT(driver->Buttons(), Contains(HasSubstr("QuestSelectView")));
      EXPECT_EQ(UserData::CreateInstance().gold(), stored.gold()) << "as stored";
      EXPECT_EQ(UserData::LoadSaveData().gold(), stored.gold());
      restore();
    }
  }
};

TEST_F(BattleStorageFailureTest, AFullDiskAfterABattleLeadsToTheMap) {
  std::optional<FullDisk> full;
  ExpectTheMapAfterEveryPlace([&] { full.emplace(); }, [&] { full.reset(); }, true);
}

TEST_F(BattleStorageFailureTest, AReadOnlyFolderAfterABattleLeadsToTheMap) {
  std::optional<ReadOnlyFolder> read_only;
  ExpectTheMapAfterEveryPlace([&] { read_only.emplace(options.platform.dataFolder); },
                              [&] { read_only.reset(); }, false);
}

TEST_F(BattleStorageFailureTest, OptionsThatCannotBeStoredHoldForTheRunWithoutAnAlert) {
  ChooseQuest(QUIET);
  Unlock(UpgradeID::UNLOCK_AUTO_PLAY);
  BeginBattle();
  const auto size = [] { return Camera::main().orthographicSize; };
  const float first = size();
  FullDisk full;
  driver->Drag({600, 250}, {600, 250});  // So that the wheel turns over the field.
  driver->Wheel(2);
  driver->Tap("Speed");
  driver->Tap("Auto");
  EXPECT_EQ(Pace(), 2);
  EXPECT_FALSE(UIManager::instance()->overlay());
  ASSERT_NE(size(), first);
  const float zoomed = size();

  // The battle again, which stores its zoom as it leaves: all three hold in this run.
  const Ref<GameManager> first_battle = GameManager::instance();
  driver->Tap("Stop");
  driver->TapText("やり直す");
  driver->WaitUntil("the new battle", [&] { return !first_battle && GameManager::instance(); });
  driver->WaitGone("StartText");
  EXPECT_EQ(TimeControl::Instance()->currentGameSpeed(), GameSpeed::Fast2x);
  EXPECT_EQ(size(), zoomed);
  EXPECT_TRUE(driver->Get<PlayerAutoPlay>("GameManager").autoPlay);
  EXPECT_FALSE(UIManager::instance()->overlay());
  EXPECT_FALSE(driver->Shows("保存できませんでした"));
  EXPECT_THAT(Faults::Take(),
              IsSupersetOf({HasSubstr(OptionData::GAMESPEED), HasSubstr(PlayerAutoPlay::PREF_KEY),
                            HasSubstr(CameraMoveController::PREF_KEY)}));
  // None of them reached the store.
  EXPECT_EQ(PreferenceStore::GetInt(OptionData::GAMESPEED, -1), -1);
  EXPECT_FALSE(PreferenceStore::HasKey(PlayerAutoPlay::PREF_KEY));
  EXPECT_FALSE(PreferenceStore::HasKey(CameraMoveController::PREF_KEY));
}

TEST_F(BattleStorageFailureTest, AnAlertHoldsTheBattleUntilItIsClosed) {
  ChooseQuest("500\n0.01,,Slime,1,10,0,1,5,0");
  BeginBattle();
  driver->Tap("Speed");
  const SpawnUnitManager::UnitList& enemies = SpawnUnitManager::instance()->enemyUnits;
  driver->WaitUntil("an enemy", [&] { return !enemies.empty(); });
  const auto slime = [&] { return enemies.items().front()->transform().position().x; };
  const auto still = [&] {
    const float at = clock(), x = slime();
    driver->Frames(60);
    return clock() == at && slime() == x;
  };

  struct Alert {
    const char* name;
    std::function<void()> raise;
  };
  const Alert alerts[] = {
      {"a dialog", [] { UIManager::instance()->ShowDialog("お知らせ", {}, "OK"); }},
      {"the storage notice",
       [] { Faults::Report("a test", std::make_exception_ptr(SQLite::Exception("full", SQLITE_FULL))); }},
  };
  for (const Alert& alert : alerts) {
    SCOPED_TRACE(alert.name);
    alert.raise();
    EXPECT_TRUE(still());
    const float x = slime();
    driver->TapWhenReady(STORAGE_NOTICE_OK);
    driver->WaitUntil("the alert to close", [] { return !UIManager::instance()->overlay(); });
    EXPECT_EQ(Pace(), 2) << "at the speed of before";
    EXPECT_LT(slime(), x);
  }
  Faults::Take();

  // Under the pause menu the battle stays stopped when an alert over it closes.
  driver->Tap("Stop");
  alerts[0].raise();
  driver->TapWhenReady(STORAGE_NOTICE_OK);
  driver->WaitUntil("the alert to close", [] { return UIManager::instance()->overlay()->name == "Pause"; });
  EXPECT_TRUE(still());
  driver->TapText("再開");
  EXPECT_EQ(Pace(), 2);
}

// A won battle that the save cannot take is shown with its stars, and is stored by 再試行 once there is room,
// or given up.
class UnsavedWinTest : public BattleTest {
 protected:
  static constexpr const char* STORE = "NextButton/StoreButton";
  static constexpr const char* GIVE_UP = "NextButton/GiveUpButton";
  static constexpr const char* NEXT = "NextButton/NextButton";

  // What the files hold of the progress and the wallet.
  struct Stored {
    std::int64_t gold;
    int quests, won;
    bool operator==(const Stored&) const = default;
  };
  static Stored Now() {
    return {UserData::LoadSaveData().gold(), UserDB().Table<TblQuest>().Count(),
            UserDB().Table<TblQuest>().Where(&TblQuest::clear_status, Is::NotEqual, 0).Count()};
  }

  void WinUnstored() {
    Scenes::Find("EnemyBase")->Get<UnitLifeComponent>()->set_life(0);
    driver->WaitText("この勝利は保存できませんでした");
    EXPECT_THAT(Faults::Take(), Contains(HasSubstr("storing a won battle")));
    EXPECT_FALSE(driver->IsActive("Overlay/Dialog")) << "the result says it";
    EXPECT_TRUE(driver->IsActive("Result/WIN"));
    EXPECT_FALSE(driver->IsActive(NEXT));
  }

  // Wins on a save that what `breakage` makes keeps from being written, which heals while the result shows.
  void ExpectRetryToStoreTheWinOnce(const std::function<std::shared_ptr<void>()>& breakage) {
    ChooseQuest(QUIET);
    BeginBattle();
    const Stored before = Now();
    std::shared_ptr<void> broken = breakage();
    WinUnstored();

    driver->TapWhenReady(STORE);
    driver->WaitText("まだ保存できません");
    Faults::Take();
    EXPECT_EQ(Now(), before);

    broken.reset();
    driver->Tap(STORE);
    driver->WaitText("勝利を保存しました");
    const Stored after = Now();
    EXPECT_EQ(after.won, before.won + 1);
    EXPECT_GT(after.gold, before.gold);
    EXPECT_EQ(GameDataManager::instance()->previousBattleStatus, GameDataManager::BattleStatus::Win);
    EXPECT_FALSE(driver->CanTap(STORE));
    driver->Get<ResultUIComponent>("Result").OnClickStoreAgain();  // As a second tap would.
    EXPECT_EQ(Now(), after);

    // From here on, as after any win.
    driver->Tap(NEXT);
    driver->Wait("Pages/GoldGet");
    EXPECT_EQ(UserData::CreateInstance().gold(), after.gold);
  }
};

TEST_F(UnsavedWinTest, RetryStoresAWinOnceTheDiskHasRoomAndOnlyOnce) {
  ExpectRetryToStoreTheWinOnce([] { return std::make_shared<FullDisk>(); });
}

TEST_F(UnsavedWinTest, RetryStoresAWinOnceTheFolderIsWritableAndOnlyOnce) {
  ExpectRetryToStoreTheWinOnce(
      [this] { return std::make_shared<ReadOnlyFolder>(options.platform.dataFolder); });
}

TEST_F(UnsavedWinTest, GivingUpSaysThatTheWinIsNotStoredAndLeavesNothing) {
  ChooseQuest(QUIET);
  BeginBattle();
  const Stored before = Now();
  std::optional<FullDisk> full(std::in_place);
  WinUnstored();

  driver->TapWhenReady(GIVE_UP);
  driver->WaitText("勝利も報酬も記録されません");
  driver->TapWhenReady("Overlay/ConfirmDialog/Background/Buttons/OK");
  driver->WaitScene("Title");
  driver->WaitUntil("the map", MapIsShown);
  EXPECT_TRUE(driver->IsActive(fmt::format("{}/QuestSelectView", MAP))) << "at the quest just played";
  Faults::Take();
  full.reset();
  EXPECT_EQ(Now(), before);
  EXPECT_EQ(GameDataManager::instance()->previousBattleStatus, GameDataManager::BattleStatus::None);
}

}  // namespace
