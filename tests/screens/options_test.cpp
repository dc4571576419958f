/*
 * Changes the options as a player would and checks that they act at once, last beyond the run and
 * survive a disk that cannot store them. The fixture opens the options overlay before each test,
 * and Slide moves a volume by dragging along its track. Effects are read from the sound manager
 * and the notifications, and stored values from the option data or from the overlay after a
 * restart.
 */
#include "app/base/option_data.h"
#include "app/base/sound_manager.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "engine/core/faults.h"
#include "platform/outside/notifications.h"
#include "support/failing_store.h"
#include "support/player.h"

namespace {

class OptionsTest : public PlayerTest {
 protected:
  void SetUp() override {
    Start();
    ReachMap();
    Open();
  }

  void Open() {
    OpenTab(Tab::Options);
    driver->Seconds(0.5);
  }

  // From the right end of the track to a share of its length.
  void Slide(const std::string& line, float to) {
    // The track's position and size are read from the node, so the drag fits any layout. It starts
    // at the right end, where the handle stands while the volume is still at its default of 1.
    const Driver::Node track = driver->Tree(line + "/Slider/Travel").front();
    const auto at = [&track](float share) { return track.topLeft + track.size * Vec2(share, 0.5f); };
    driver->Drag(at(1), at(to));
  }
};

TEST_F(OptionsTest, EveryChangeActsAtOnceAndOutlastsTheRun) {
  // Due one day after the start, so that switching notifications off has something to cancel.
  Notifications::Schedule({.alertBody = "明日", .fireDate = START_TIME + 86'400});
  Slide("Sound/BGM", 0.25f);
  Slide("Sound/SE", 0.6f);
  driver->Tap("AlwaysShowStory");
  driver->Tap("Game/Notification");
  EXPECT_NEAR(SoundManager::instance()->bgmSource[0]->volume, 0.25f, 0.01f);
  EXPECT_NEAR(SoundManager::instance()->seSources[0]->volume, 0.6f, 0.01f);
  EXPECT_TRUE(Notifications::scheduled().empty());

  // The game is closed with the overlay still open.
  RestartToMap();
  Open();
  EXPECT_THAT(driver->Texts("Options/Background/Sound"), testing::ElementsAre("BGM", "25%", "効果音", "60%"));
  EXPECT_TRUE(driver->Get<Toggle>("AlwaysShowStory").isOn());
  EXPECT_FALSE(driver->Get<Toggle>("Game/Notification").isOn());
  EXPECT_FALSE(OptionData::GetEnableNotification());
}

// An option that the device cannot keep costs the player nothing to set again, so it holds for the run and
// is a fault line, with no notice in the way.
TEST_F(OptionsTest, OnADiskThatKeepsNothingEveryChangeHoldsForTheRun) {
  {
    // Storing fails until the end of this block. The restart after it therefore runs with a
    // working disk, and the defaults it finds show that nothing was kept.
    const FullDisk full;
    Slide("Sound/BGM", 0.25f);
    driver->Tap("AlwaysShowStory");
    driver->Tap("Game/Notification");
    driver->Back();
    driver->Seconds(0.5);
    EXPECT_FALSE(driver->Shows("保存できませんでした"));
    EXPECT_THAT(Faults::Take(), testing::Contains(testing::HasSubstr("storing the option")));
    // Opening the overlay again shows the changed values although none could be stored, so they
    // come from memory.
    Open();
    EXPECT_THAT(driver->Texts("Options/Background/Sound"), testing::Contains("25%"));
    EXPECT_TRUE(driver->Get<Toggle>("AlwaysShowStory").isOn());
    EXPECT_FALSE(driver->Get<Toggle>("Game/Notification").isOn());
    driver->Back();
    Faults::Take();
  }
  RestartToMap();
  EXPECT_EQ(OptionData::GetBGMVolume(), 1);
  EXPECT_FALSE(OptionData::GetAlwaysShowStory());
}

TEST_F(OptionsTest, TheBackKeyStoresAVolumeWhoseSliderIsStillHeld) {
  // Sets the value without a drag, so no release of the handle can store it and the back key has
  // to. The other volume must stay at 1.
  driver->Get<Slider>("Sound/BGM").set_value(0);
  driver->Back();
  EXPECT_FALSE(driver->IsActive("Overlay/Options"));
  EXPECT_EQ(OptionData::GetBGMVolume(), 0);
  EXPECT_EQ(OptionData::GetSEVolume(), 1);
}

TEST_F(OptionsTest, TheLicencesAndTheCreditsOpenAboveTheOptions) {
  for (const auto& [button, text] :
       {std::pair{"ライセンス", "SIL Open Font License"}, {"クレジット", "スペシャルサンクス"}}) {
    driver->TapTextWhenReady(button);
    driver->WaitText(text);
    // Closing the text leads back to the options, where the next button has to be within reach
    // again.
    driver->TapTextWhenReady("OK");
  }
  driver->TapTextWhenReady("閉じる");
  driver->WaitGone("Overlay/Options");
}

}  // namespace
