/*
 * Checks the gold that gathers while the game is closed: when it is offered, how much it pays and
 * that the same time is not paid for twice. LeaveFor moves the clock and restarts the game, and
 * OpenClaim opens the dialog from the map and reads the offered amount. The tests then claim it
 * plainly or through a video, and compare the gold in the save file with that amount. Clock
 * changes, skipped videos and videos that cannot start are covered as well.
 */
#include "app/base/application_time.h"
#include "app/base/game_data_manager.h"
#include "data/user_data.h"
#include "engine/canvas/text.h"
#include "platform/device_clock.h"
#include "platform/outside/advert_mediation.h"
#include "platform/remote_config.h"
#include "progression/rewards/leave_gold.h"
#include "services/remote_config_constants.h"
#include "services/video_advertisement.h"
#include "support/player.h"

namespace {

class LeaveGoldClaimTest : public PlayerTest {
 protected:
  static constexpr std::int64_t HOURS = 3600;
  static constexpr const char* ENTRY = "Entries/LeaveGold";
  static constexpr const char* VIDEO = "ResultLeaveGold/Background/Buttons/Video";

  void SetUp() override {
    Start();
    ReachMap();
  }

  // The pause comes before the clock is moved, so the absence begins at the old time. The new time
  // takes effect with the restart.
  void LeaveFor(std::int64_t seconds) {
    driver->Pause();
    options.platform.fixedTime = DeviceClock::unixSeconds() + seconds;
    RestartToMap();
  }

  // Returns the amount that it shows.
  std::int64_t OpenClaim(float video_rate) {
    // Set at each opening because the tests use both ends: at 0 the video button is missing, at 1
    // it is there.
    GameDataManager::instance()->config.leaveGoldConfig.rewardVideoRate = video_rate;
    driver->TapWhenReady(ENTRY);
    driver->Seconds(0.5);
    // The number is read from the start of the message, and the text after it is ignored.
    return std::stoll(driver->Get<Text>("ResultLeaveGold/Background/Message").text);
  }

  static std::int64_t SavedGold() { return UserData::LoadSaveData().gold(); }
};

TEST_F(LeaveGoldClaimTest, AShortAbsenceIsForgottenAndALongOneWaitsUntilItIsClaimed) {
  LeaveFor(60);
  EXPECT_FALSE(driver->IsActive(ENTRY));
  EXPECT_FALSE(LeaveGold::instance().HasSavedDateTime());

  LeaveFor(5 * HOURS);
  const std::int64_t first = OpenClaim(0);
  EXPECT_GT(first, 0);
  EXPECT_FALSE(driver->IsActive(VIDEO));
  // Closing the dialog is no claim. Nothing is paid, and the next five hours add to the first, so
  // the second offer is larger.
  driver->Tap("ResultLeaveGold/Background/CloseButton");
  EXPECT_EQ(SavedGold(), 0);

  LeaveFor(5 * HOURS);
  const std::int64_t grown = OpenClaim(0);
  EXPECT_GT(grown, first);
  driver->TapText("受け取る");
  EXPECT_FALSE(driver->IsActive(ENTRY));
  RestartToMap();
  EXPECT_EQ(SavedGold(), grown);
  EXPECT_FALSE(driver->IsActive(ENTRY));
}

// The device's clock is the trusted one by default, and the player can set it where they like between two
// starts. The first start was at day 0.
TEST_F(LeaveGoldClaimTest, AClockSetBackAndForthPaysForNoTimeTwice) {
  constexpr std::int64_t DAYS = 24 * HOURS;
  struct Start {
    std::int64_t day;
    bool pays;
  };
  // Time pays when it goes beyond the latest day already paid for. Day 400 pays, and going back to
  // 0 and forward to 400 again does not. Day 401 is new and pays, day 1 is not, and day 402 pays
  // again.
  for (const Start start :
       {Start{400, true}, {0, false}, {400, false}, {401, true}, {1, false}, {402, true}}) {
    options.platform.fixedTime = START_TIME + start.day * DAYS;
    RestartToMap();
    const std::int64_t before = SavedGold();
    EXPECT_EQ(driver->IsActive(ENTRY), start.pays) << "day " << start.day;
    if (!driver->IsActive(ENTRY)) continue;
    const std::int64_t shown = OpenClaim(0);
    driver->TapText("受け取る");
    EXPECT_GT(shown, 0);
    EXPECT_EQ(SavedGold(), before + shown);
  }
}

TEST_F(LeaveGoldClaimTest, AVideosGoldIsSavedOnceWhenItEndsHoweverItsDialogIsClosed) {
  enum class Video { Watched, Skipped, Missing };
  for (const Video video : {Video::Watched, Video::Skipped, Video::Missing}) {
    SCOPED_TRACE(static_cast<int>(video));
    SetBalances(0, 0, 0);
    // Dates the absence back directly, which spares a restart in each round.
    LeaveGold::instance().StoreDateTime(ApplicationTime::instance()->GetTime() - 5 * HOURS);
    OpenTab(Tab::Quest);
    // The comparison is evaluated first, and its result goes to both video sources.
    AdvertService::conditions().hasVideo = AdvertMediation::conditions().hasVideo = video != Video::Missing;
    const std::int64_t shown = OpenClaim(1);
    // A video watched to the end doubles the gold, so 100 becomes 200. A skipped or missing one
    // pays 1.2 times, cut to a whole number: 101 gives 121.
    const auto owed =
        video == Video::Watched ? 2 * shown : static_cast<std::int64_t>(static_cast<float>(shown) * 1.2f);

    driver->Tap(VIDEO);
    if (video == Video::Skipped) driver->TapWhenReady("System/Advert/Skip");
    driver->WaitText(video == Video::Watched ? std::to_string(owed) + "Gold獲得しました." : "1.2倍のGold");
    // The gold is in the save file while the dialog is still open. The same check after it closes
    // shows that closing does not pay a second time.
    EXPECT_EQ(SavedGold(), owed);
    if (video == Video::Watched) {
      driver->Back();
    } else {
      driver->TapTextWhenReady("はい");
    }
    driver->WaitGone("Overlay/Dialog");
    EXPECT_EQ(SavedGold(), owed);
    EXPECT_FALSE(driver->IsActive("ResultLeaveGold"));
    EXPECT_FALSE(driver->IsActive(ENTRY));
  }
}

// When the operator leaves the choice of network to the broker, and the broker has no video, the device's
// own service has one that it is not asked to show.
TEST_F(LeaveGoldClaimTest, AVideoThatCannotStartIsToldOfAndLeavesThePlainClaimStanding) {
  LeaveFor(5 * HOURS);
  RemoteConfig::Values config = RemoteConfigConstants::DEFAULT_VALUES;
  config[RemoteConfigConstants::RANDOMIZE_VIDEO_ADS] = true;
  RemoteConfig::SetDefaults(config);
  AdvertMediation::conditions().hasVideo = false;
  const std::int64_t shown = OpenClaim(1);

  driver->Tap(VIDEO);
  driver->WaitText(std::string(VideoAdvertisement::FAILURE_MESSAGE));
  driver->TapText("はい");
  driver->WaitGone("Overlay/Dialog");
  // After the failure the video cannot be tried again, but the claim stays open and pays the plain
  // amount without a factor.
  EXPECT_FALSE(driver->CanTap(VIDEO));
  EXPECT_EQ(SavedGold(), 0);
  driver->TapText("受け取る");
  EXPECT_EQ(SavedGold(), shown);
}

}  // namespace
