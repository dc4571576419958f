/*
 * Plays a fresh install through its first quest against a local server that hands out the shipped
 * content. One test taps from the title to the map, wins the fight and leaves the result pages,
 * then restarts. The stored quest row and the gold read after the win are the yardstick for the
 * screens on both sides of the restart.
 */
#include "app/base/game_data_manager.h"
#include "app/base/game_utils.h"
#include "battle/card_manager.h"
#include "battle/game_manager.h"
#include "data/user_data.h"
#include "engine/canvas/image.h"
#include "platform/files.h"
#include "progression/quests/quest_family.h"
#include "screens/quest_list/quest_list_item_view.h"
#include "support/loopback_server.h"
#include "support/player.h"
#include "ui/ui_manager.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;

// A new player's first quest, with nothing but touches and the content as it ships.
class WholeRoadTest : public PlayerTest {
 protected:
  // The server member is built before this body runs, so its address is already known when the
  // setting is filled in.
  WholeRoadTest() { options.platform.settings.bundle_base_url = server.url() + "/"; }

  // Of the open quest list's row.
  int StarsShown(const char* row) const {
    return std::ranges::count_if(driver->Get<QuestListItemView>(row).stars,
                                 [](const Ref<Toggle>& star) { return star->interactable; });
  }

  // The leading slash is cut off because joining a folder with an absolute path would drop the
  // folder.
  LoopbackServer server{[](const httplib::Request& request, httplib::Response& response) {
    response.body = files::Read(Platform::DefaultContentFolder() / request.path.substr(1));
  }};
};

TEST_F(WholeRoadTest, ANewInstallWinsItsFirstQuestAndFindsItAllAgainAfterARestart) {
  ReachTitle();
  driver->Tap(START_BUTTON);
  driver->TapTextWhenReady("同意しない");
  ReachMap();
  ChooseQuest(FIRST_QUEST);
  EXPECT_TRUE(driver->Get<Image>("DeckSelect/Footer/Button/TutorialArrow").enabled());
  driver->Tap(BATTLE_BUTTON);
  ReadStoryUntil("Card");

  ASSERT_TRUE(Fight());
  driver->Wait("Result/WIN");
  driver->WaitUntil("the stars", [&] { return driver->CanTap("Result/NextButton/NextButton"); });
  // Expected values come from the stored row, so the test fits whatever time and stars the fight
  // gave.
  const TblQuest won = MainQuests::FindRow(FIRST_QUEST).value();
  const int stars = QuestHelper::IteratedBitcount(won.clear_status);
  const std::string best_time = FloatExtention::toTimeString(won.best_time());
  EXPECT_GE(stars, 1);
  EXPECT_TRUE(driver->Shows(best_time));
  const std::vector<std::string> pages = LeaveResult();
  EXPECT_THAT(pages, IsSupersetOf({"Result", "GoldGet"}));
  EXPECT_EQ(std::ranges::count(pages, "DiamondGet"), stars == 3 ? 1 : 0);
  if (!won.mst()->win_story.empty()) ReadStoryUntil("Title");

  driver->WaitScene("Title");
  WaitPage("NewStageQuestSelect");
  driver->Frames(2);
  const std::int64_t gold = UserData::CreateInstance().gold();
  EXPECT_GT(gold, 0);
  // Run before and after the restart against the same captured values, so anything not saved shows
  // up as a difference.
  const auto expect_progress = [&] {
    EXPECT_EQ(StarsShown("item_0"), stars);
    EXPECT_THAT(driver->Texts("item_0"), Contains(best_time));
    EXPECT_TRUE(driver->CanTap("item_1/Quest"));
    EXPECT_THAT(driver->Texts("Header/Values/Gold"), Contains(std::to_string(gold)));
    EXPECT_FALSE(driver->Get<Image>("Stages/Stage0/TutorialArrow").enabled());
  };
  expect_progress();

  const std::size_t requests = server.requests().size();
  RestartToMap();
  OpenStage(0);
  expect_progress();
  EXPECT_EQ(server.requests().size(), requests + 1) << "only the manifest is fetched again";
}

}  // namespace
