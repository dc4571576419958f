/*
 * Exercises the trial pages of the development tools: the log viewer, a very long list, the store,
 * a test tone, card draws, a timer, adverts, remote configuration and an enemy spawner. Visit
 * opens a page from the title, and each test then works its buttons and compares what is shown
 * with the state behind it. Sound is checked by rendering the mixer into a buffer, and reported
 * errors by reading the newest entry of the debug log.
 */
#include <cmath>
#include <numbers>

#include "app/base/game_data_manager.h"
#include "battle/time_control.h"
#include "battle/units/unit_life_component.h"
#include "data/data_services2.h"
#include "data/master_db_client.h"
#include "devtools/log/collect_debug_log_ui.h"
#include "devtools/trials/enemy_test_spawn_controller.h"
#include "devtools/trials/purchasing_view.h"
#include "devtools/trials/sinus.h"
#include "devtools/trials/test_components.h"
#include "engine/audio/mixer.h"
#include "services/remote_config_constants.h"
#include "support/dev_test.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

class TrialsTest : public DevTest {
 protected:
  void Visit(const std::string& tool) {
    ReachTitle();
    OpenTool(tool);
  }

  // Row 0 is the newest message. A row can be read only while it is in view, so older ones need
  // ScrollToEnd first.
  std::string Message(int row) {
    return driver->Get<Text>("Messages/Scroll View/Viewport/Content/View_" + std::to_string(row)).text;
  }

  // Position 0 is the bottom of the list. The two frames let the rows there be built before they
  // are looked up.
  void ScrollToEnd(const std::string& list) {
    driver->Get<ScrollView>(list).set_verticalNormalizedPosition(0);
    driver->Frames(2);
  }
};

TEST_F(TrialsTest, TheLogViewerListsTheLatestMessagesInColourAndShowsTheirTraces) {
  Visit("Log");
  CollectDebugLog& collector = *CollectDebugLog::instance();
  // With the four messages from the Write button this makes 200, as many as the viewer keeps.
  for (int i = 1; i <= 196; ++i) {
    collector.OnLogMessageReceived(std::to_string(i), "trace " + std::to_string(i), LogType::Assert);
  }
  driver->Tap("Write/Run");
  driver->Tap("Show/Run");
  // The extra parentheses stop the macro from taking the commas inside the braces as separators
  // between its arguments.
  EXPECT_THAT((std::vector{Message(0), Message(1), Message(2), Message(3), Message(4)}),
              ElementsAre("<color=red>an exception</color>\n", "<color=red>an error</color>\n",
                          "<color=yellow>a warning</color>\n", "a plain message\n", "196\n"));

  Console::Log("the 201st");
  driver->Seconds(0.6);
  EXPECT_EQ(Message(0), "the 201st\n");
  ScrollToEnd("Messages");
  driver->Seconds(0.6);
  // The 201st message pushed out "1". From row 5 on, row r holds message 201 - r, so row 199 holds
  // "2" and row 198 holds "3", whose trace is opened next.
  EXPECT_EQ(Message(199), "2\n");
  EXPECT_FALSE(driver->IsActive("View_200"));
  // A finger is down for longer than the list takes to be rebuilt.
  driver->Hold(0.7, "View_198");
  EXPECT_THAT(driver->Texts("StackTrace"), ElementsAre("trace 3"));

  const Ref<SceneObject> viewer = driver->Find("CollectDebugLogUI");
  driver->Tap("CollectDebugLogUI/Background/CloseButton");
  collector.Destroy();
  driver->Frames();
  driver->Tap("Show/Run");
  // The closed viewer is opened again rather than created anew, and with its collector destroyed
  // it has to show an empty list.
  EXPECT_EQ(viewer.get(), &driver->Find("CollectDebugLogUI"));
  EXPECT_TRUE(driver->Texts("Messages").empty());
}

TEST_F(TrialsTest, TheLongListGrowsAndBuildsOnlyTheRowsInView) {
  Visit("LongList");
  // The wait gives the list time to grow past its first 20,000 rows; the later ones read "Test2".
  driver->Seconds(6.5);
  ScrollToEnd("LongList/List");
  EXPECT_THAT(driver->Texts("View_19999"), ElementsAre("test"));
  EXPECT_THAT(driver->Texts("View_20001"), ElementsAre("Test2"));
  // Over 20,000 entries share fewer than 20 row objects, which are reused as the list scrolls.
  EXPECT_LT(driver->Get<ScrollView>("LongList/List").content->childCount(), 20);
}

TEST_F(TrialsTest, AProductIsSwitchedOffOnlyByAPurchaseThatSucceeds) {
  Visit("Store");
  const ListItemView& row = *driver->Wait("Product[1]").Get<ListItemView>();
  // Cancelling comes first, so the button must still work for the purchase that follows.
  for (const auto& [answer, still_on] : {std::pair{"Cancel", true}, {"Buy", false}}) {
    driver->TapWhenReady("Product[1]/Buy");
    driver->TapWhenReady(std::string("System/Store/") + answer);
    driver->Seconds(1);
    EXPECT_EQ(row.button->enabled(), still_on);
  }
  EXPECT_TRUE(driver->CanTap("Product[0]/Buy"));

  driver->Tap("Sample/Buy");
  EXPECT_THAT(driver->Texts("Sample"), ElementsAre("買い切り商品の見本", "購入済み"));
  EXPECT_FALSE(driver->CanTap("Sample/Buy"));

  // When the store cannot start, reopening the page must offer no products.
  StoreClient::conditions().startFailure = StoreStartFailure::PurchasingUnavailable;
  driver->Tap("Menu/Store");
  driver->Seconds(1);
  EXPECT_FALSE(driver->IsActive("Product"));
}

TEST_F(TrialsTest, TheToneSoundsWhileItsBoxIsTicked) {
  Visit("Trials");
  std::vector<float> samples(200);
  driver->Tap("Tone");
  Mixer::current().Render(samples);
  for (int frame = 0; frame < 100; ++frame) {
    // The phase advances before each sample is written, hence frame + 1: the first value is 0.05 *
    // sin(0.0576), about 0.00288, and not 0.
    const double expected = 0.05 * std::sin((frame + 1) * 440 * 2 * std::numbers::pi / 48000);
    EXPECT_NEAR(samples[2 * frame], expected, 1e-6);
    EXPECT_EQ(samples[2 * frame + 1], samples[2 * frame]);
  }
  driver->Tap("Menu/Log");
  // Leaving the page has to silence the tone even though its box was never unticked.
  Mixer::current().Render(samples);
  EXPECT_THAT(samples, Each(0));
}

TEST(SinusTest, WritesOnlyTheFirstChannelUnlessThereAreTwo) {
  for (const int channels : {1, 6}) {
    // The tone stays within 0.05 of zero, so a 9 can only be a sample that was not written. With 6
    // channels just indices 0 and 6 change; with 1 channel all twelve do.
    std::vector<float> samples(12, 9);
    Sinus().FilterAudio(samples, channels);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(samples[i] != 9, i % channels == 0) << i << " of " << channels;
  }
}

TEST_F(TrialsTest, TheDrawsAndTheToneEndWithAMessageWhereTheyCannotGoOn) {
  Visit("Trials");
  const auto last_error = [] {
    const CollectDebugLog::LogData last = CollectDebugLog::instance()->GetLogList().back();
    EXPECT_EQ(last.type, LogType::Error);
    return last.condition;
  };
  SQLiteConnection master(DataServices2::instance()->master_db()->GetFilePath(),
                          SQLiteConnection::Access::ReadWriteCreate);
  // Removing this row from the master data leaves the pool with a card that cannot be found, which
  // makes the draw fail.
  master.Execute("DELETE FROM m_get_card_data WHERE id = 3");
  driver->Tap("Corner/Gacha");
  driver->TapTextWhenReady("Test Get Card");
  EXPECT_THAT(last_error(), HasSubstr("draw 1 of the gacha pool 3 gave no unit"));

  driver->Tap("Tone");
  Sinus& tone = driver->Get<Sinus>("Tone/Trial");
  std::vector<float> samples(8, 9);
  tone.FilterAudio(samples, 0);  // As the audio thread would.
  EXPECT_THAT(samples, Each(9));
  // The failed call leaves the buffer as it was. Switching the component off and writing the
  // message are seen only after the next frame.
  driver->Frames();
  EXPECT_FALSE(tone.isActiveAndEnabled());
  EXPECT_THAT(last_error(), HasSubstr("the test tone has stopped"));
  Mixer::current().Render(samples);
  EXPECT_THAT(samples, Each(0));
}

TEST_F(TrialsTest, TheCornerButtonsTakeTurnsAndWork) {
  Visit("Trials");
  driver->Tap("Corner/Gacha");
  driver->TapTextWhenReady("Test Get Card");
  int draws = 0;
  for (const auto& [unit, count] : TestDatabase::CountDraws()) draws += count;
  EXPECT_EQ(draws, 10'000);

  driver->Tap("Corner/Timer");
  const auto& timer = driver->Get<TestReactiveTimer>("Corner/Timer");
  driver->TapTextWhenReady("Start");
  // Opening one corner panel closes the one before it.
  EXPECT_FALSE(driver->Shows("Test Get Card"));
  driver->Seconds(2);
  EXPECT_NEAR(timer.counter(), 1, 0.05);
  driver->TapText("Start");
  driver->TapText("Dispose");
  driver->Seconds(2);
  // Start sets the counter back and Dispose stops it. Without the first it would still be near 1,
  // and without the second it would have climbed there again.
  EXPECT_LT(timer.counter(), 0.5);

  driver->Tap("Corner/Adverts");
  for (const char* placement : {"Default Ads", "Rewarded Ads"}) {
    driver->TapTextWhenReady(placement);
    driver->Wait("System/Advert");
    // The advert goes away by itself; the test never closes it.
    driver->WaitGone("System/Advert");
  }
}

TEST_F(TrialsTest, TheRemoteConfigurationTrialReportsAMismatchAndGivesTheDefaultsBack) {
  Visit("Trials");
  driver->Tap("RemoteConfig/Run");
  driver->WaitText("is \"1.0\" and not \"0.1\"");
  // The trial sets values of its own, and the default must be back once it ends.
  EXPECT_EQ(RemoteConfig::GetString(RemoteConfigConstants::MOVE_STORE_VERSION_ANDROID), "0.0.0");
}

TEST_F(TrialsTest, TheSpawnerSendsEnemiesOnlyWhileTheGameRuns) {
  Visit("Trials");
  driver->Tap("Spawner/Run");
  driver->WaitScene("Card");
  driver->WaitGone("StartText");
  const auto enemies = [] { return std::ssize(Scenes::FindAllWithTag("Enemy")); };
  const auto before = enemies();
  TimeControl::Instance()->Stop(false);
  driver->Seconds(5);
  // Five seconds would be enough for new enemies, as the 4.5 seconds after the restart bring two.
  EXPECT_EQ(enemies(), before);
  TimeControl::Instance()->Restart();
  driver->Seconds(4.5);
  EXPECT_EQ(enemies(), before + 2);

  const auto& base = driver->Get<UnitLifeComponent>("PlayerBase");
  driver->WaitUntil("a blow on the base", [&] { return base.life() < base.maxLife; });
  // The base's death is reported directly, so the win does not depend on fighting it down.
  driver->Get<EnemyTestSpawnController>("EnemyBase").OnDeath();
  EXPECT_EQ(GameDataManager::instance()->previousBattleStatus, GameDataManager::BattleStatus::Win);
}

}  // namespace
