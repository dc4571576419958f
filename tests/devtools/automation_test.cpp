/*
 * Lets the automatic player run the game by itself and checks where it gets to, when it rests and
 * how it is stopped. A test first prepares balances, units or options, then starts an errand from
 * the AutoPlayer tool and mostly just waits on game state. The final test needs no errand: it
 * calls the player's path lookup and value store directly.
 */
#include "app/base/game_data_manager.h"
#include "app/base/option_data.h"
#include "app/base/scene_loader.h"
#include "battle/game_manager.h"
#include "battle/player_auto_play.h"
#include "data/data_services2.h"
#include "data/user_data.h"
#include "devtools/automation/ui_automation_manager.h"
#include "platform/preference_store.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/quests/quest_family.h"
#include "progression/upgradable_parameter_model.h"
#include "support/dev_test.h"
#include "ui/ui_manager.h"

namespace {

using testing::IsSupersetOf;

class AutomationTest : public DevTest {
 protected:
  void SetUp() override {
    Start();
    ReachMap();
  }

  // An errand begins by loading the title page, so on return the player is already at work and the
  // test must not tap its way forward.
  void StartAutoPlayer(const std::string& errand) {
    OpenTool("AutoPlayer");
    driver->Tap(errand + "/Run");
    driver->WaitScene("Title");
  }

  // Taps come 0.3 seconds apart, and the extra half second makes a gap of 0.8 seconds after the
  // last one. That gap keeps two calls in a row from counting as one longer run of taps.
  void TapQuickly(int taps) {
    for (int i = 0; i < taps; ++i) {
      driver->TapAt({568, 8});
      driver->Seconds(0.3);
    }
    driver->Seconds(0.5);
  }

  static UIAutomationManager& player() { return *UIAutomationManager::instance(); }

  // Gives 0 when no quest is chosen or when the current one is not an MstQuest.
  static int ChosenQuest() {
    const auto quest = std::dynamic_pointer_cast<MstQuest>(GameDataManager::instance()->quest);
    return quest ? quest->quest_id : 0;
  }
};

TEST_F(AutomationTest, PlaysFromTheTitlePageThroughStoryBattleAndRewardsToTheNextQuest) {
  UpgradableParameterModel::instance().Unlock(UpgradeID::UNLOCK_AUTO_PLAY);
  PreferenceStore::SetBool(PlayerAutoPlay::PREF_KEY, true);
  OptionData::SetGameSpeed(GameSpeed::Fast2x);
  StartAutoPlayer("Quests");
  ASSERT_TRUE(driver->IsActive(START_BUTTON));

  std::set<std::string> seen;
  // The condition also records what it sees: each time it is polled it adds the scene and the
  // topmost page to `seen`, so the route is gathered while waiting.
  const auto at_the_second_quest = [&] {
    seen.insert(driver->SceneName());
    const Ref<UIManager> stack = UIManager::instance();
    if (stack && !stack->pages().empty()) seen.insert(stack->pages().back());
    return ChosenQuest() == 2;
  };
  driver->WaitUntil("the second quest", at_the_second_quest, 600);
  EXPECT_THAT(seen, IsSupersetOf({"DeckSelect", "Story", "Card", "Result", "GoldGet"}));
  EXPECT_NE(MainQuests::FindRow(FIRST_QUEST)->clear_status, 0);
}

TEST_F(AutomationTest, RestsAfterALossAndStartsAfreshInTheNextScene) {
  StartAutoPlayer("Quests");
  driver->WaitUntil(
      "the battle", [] { return static_cast<bool>(GameManager::instance()); }, 600);
  driver->WaitGone("StartText");
  GameManager::instance()->OnGameOver();
  // The player leaves the result alone for these ten seconds; the test itself has to tap the
  // button below.
  driver->Seconds(10);
  EXPECT_TRUE(driver->IsActive("Result/LOSE"));

  driver->Tap("Result/NextButton/NextButton");
  driver->WaitScene("Title");
  // Nothing in the test opens this page, so its appearance shows that the player has resumed.
  driver->Wait("Pages/DeckSelect");
}

TEST_F(AutomationTest, RaisesUnitsThroughALimitBreakUntilItCannotPay) {
  SetBalances(UserData::MAX_VALUE, 0, 0);
  std::map<int, int> caps;
  for (const TblUserUnit& unit : PlayerCardDataModel::LoadHaveCards()) {
    const MstLimitBreakLevel& step = *unit.GetCurrentLimitBreakLevel();
    caps[unit.unit_id] = step.level;
    // The stock is set to just what the step asks for. An item_id of 0 means the step needs no
    // item.
    if (step.item_id != 0) UserData::CreateInstance().SetItemNum(step.item_id, step.num);
  }
  StartAutoPlayer("LevelUp");

  const auto past_a_cap = [&] {
    return std::ranges::any_of(caps, [](const auto& cap) {
      return PlayerCardDataModel::GetCachedTblUserUnit(cap.first)->unit_level > cap.second;
    });
  };
  driver->WaitUntil("a unit past its first cap", past_a_cap);
  // The money is taken away in the middle of the run. After three seconds to settle, the detail
  // overlay must stay open at three checks a second apart, rather than flicker or close.
  SetBalances(0, 0, 0);
  driver->Seconds(3);
  for (int second = 0; second < 3; ++second) {
    EXPECT_EQ(UIManager::instance()->overlay()->name, "UnitLevelUpDetail");
    driver->Seconds(1);
  }
  EXPECT_EQ(UserData::CreateInstance().gold(), 0);
}

TEST_F(AutomationTest, MovesOnFromAUnitThatCanGrowNoFurther) {
  SetBalances(UserData::MAX_VALUE, 0, 0);
  std::vector<TblUserUnit> units = PlayerCardDataModel::LoadHaveCards();
  for (TblUserUnit& unit : units) {
    unit.current_level_group_index = std::ssize(unit.GetMstUnit().GetLimitBreakLevels()) - 1;
    // One level is left to gain in the last group: a cap of 50 gives 49, and a cap of 1 stays at
    // 1.
    unit.unit_level = std::max(unit.GetMaxLevelWithLimit() - 1, 1);
  }
  UserDB().UpdateAll(units);
  // The rows were changed directly in the table, so the cached units are loaded again before the
  // player starts.
  PlayerCardDataModel::CacheUnitData(true);
  StartAutoPlayer("LevelUp");

  const auto all_at_their_caps = [] {
    return std::ranges::all_of(PlayerCardDataModel::LoadHaveCards(), [](const TblUserUnit& unit) {
      return unit.unit_level == unit.GetMaxLevelWithLimit();
    });
  };
  driver->WaitUntil("every unit at its cap", all_at_their_caps, 300);
}

TEST_F(AutomationTest, FourQuickTapsStopItForGoodAndThreeDoNot) {
  SetBalances(UserData::MAX_VALUE, 0, 0);
  StartAutoPlayer("LevelUp");
  TapQuickly(3);
  // Six taps in all, but no four of them in quick succession.
  TapQuickly(3);
  EXPECT_TRUE(player().running());
  driver->WaitUntil("a level-up", [] { return UserData::CreateInstance().gold() < UserData::MAX_VALUE; });

  TapQuickly(4);
  // After four taps neither a direct start nor a new scene revives the player; only running the
  // errand from the tool again does.
  player().StartAutomation();
  EXPECT_FALSE(player().running());
  const std::int64_t gold = UserData::CreateInstance().gold();
  SceneLoader::instance()->LoadScene("Title", true);
  driver->Seconds(10);
  EXPECT_TRUE(driver->IsActive(START_BUTTON));
  EXPECT_EQ(UserData::CreateInstance().gold(), gold);

  StartAutoPlayer("LevelUp");
  EXPECT_TRUE(player().running());
}

TEST_F(AutomationTest, FindsObjectsByPathAndValuesByType) {
  SceneObject& twin = Scenes::active().Add("Canvas");
  SceneObject& first = twin.AddChild("Thing");
  SceneObject& second = twin.AddChild("Thing");
  second.SetActive(false);
  // Extra slashes are ignored, and of two children with the same name the first is returned.
  EXPECT_EQ(player().GetObjectWithPath("/Canvas//Thing/").get(), &first);
  first.Destroy();
  driver->Frames();
  // An inactive object is found as well, once the destroyed twin is gone after a frame.
  EXPECT_EQ(player().GetObjectWithPath("/Canvas//Thing/").get(), &second);
  // "Thing" exists only as a child, and a path has to begin at a root.
  for (const char* path : {"", "/", "Thing", "Canvas/Nothing"})
    EXPECT_FALSE(player().GetObjectWithPath(path));

  player().SetValue("key", 7);
  EXPECT_EQ(player().GetValue<int>("key"), 7);
  // Asking for a type other than the stored one gives a false value, not a conversion of 7.
  EXPECT_FALSE(player().GetValue<bool>("key"));
}

}  // namespace
