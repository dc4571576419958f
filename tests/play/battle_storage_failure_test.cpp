#include <functional>
#include <optional>

#include "app/base/game_data_manager.h"
#include "battle/units/unit_life_component.h"
#include "data/user_data.h"
#include "engine/scene/scenes.h"
#include "progression/equipment/equipment_model.h"
#include "support/battle_test.h"
#include "support/failing_store.h"
#include "ui/ui_manager.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

// A battle that ends while the game cannot write its save: whatever it could not store, the player is told
// so, and OK leads to the map of what was stored.
class BattleStorageFailureTest : public BattleTest {
 protected:
  static constexpr const char* MAP = "NewStageQuestSelect";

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
        {"a won battle", [] {}, [] { Scenes::Find("EnemyBase")->Get<UnitLifeComponent>()->set_life(0); }},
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
      driver->WaitUntil("the map", [] {
        const Ref<UIManager> stack = UIManager::instance();
        return !stack->pages().empty() && stack->pages().back() == MAP && !stack->LoadCanvas->activeSelf();
      });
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

TEST_F(BattleStorageFailureTest, AFullDiskAtTheEndOfABattleLeadsToTheMap) {
  std::optional<FullDisk> full;
  ExpectTheMapAfterEveryPlace([&] { full.emplace(); }, [&] { full.reset(); }, true);
}

TEST_F(BattleStorageFailureTest, AReadOnlyFolderAtTheEndOfABattleLeadsToTheMap) {
  std::optional<ReadOnlyFolder> read_only;
  ExpectTheMapAfterEveryPlace([&] { read_only.emplace(options.platform.dataFolder); },
                              [&] { read_only.reset(); }, false);
}

}  // namespace
