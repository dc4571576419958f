#include "services/video_advertisement.h"

#include "platform/outside/advert_mediation.h"
#include "services/remote_config_constants.h"
#include "support/stand_in_test.h"

namespace {

using enum VideoAdResult;

class VideoAdvertisementTest : public StandInTest {
 protected:
  struct Case {
    const char* name;
    bool hostHasVideo = true, mediationHasVideo = true, playable = true;
    bool randomize = false, noAdvertisements = false, skips = false;
    bool shownByHost = false;
    std::optional<VideoAdResult> result;  // None when nothing can be shown.
  };

  // The one `playable` goes to both sources, so whichever is chosen breaks.
  void Arrange(const Case& c) {
    Restart();
    Scenes::active().Add("Adverts").Add<VideoAdvertisementInitialize>();
    AdvertService::conditions() = {.hasVideo = c.hostHasVideo, .playable = c.playable};
    AdvertMediation::conditions() = {.hasVideo = c.mediationHasVideo, .playable = c.playable};
    RemoteConfig::SetDefaults({{RemoteConfigConstants::RANDOMIZE_VIDEO_ADS, c.randomize}});
    AdvertisementsSettings::noAdvertisements() = c.noAdvertisements;
  }
};

TEST_F(VideoAdvertisementTest, EveryAttemptEndsInOneResultForTheCallbackAndTheEvent) {
  // A skip is Skipped only from the host; through the mediation it is Failed. With `randomize` on,
  // an empty mediation means no video, even though the host has one.
  const Case cases[] = {
      {.name = "host, watched", .shownByHost = true, .result = Finished},
      {.name = "host, skipped", .skips = true, .shownByHost = true, .result = Skipped},
      {.name = "host, broken", .playable = false, .shownByHost = true, .result = Failed},
      {.name = "mediated, watched", .hostHasVideo = false, .result = Finished},
      {.name = "mediated, skipped", .hostHasVideo = false, .skips = true, .result = Failed},
      {.name = "randomised", .randomize = true, .result = Finished},
      {.name = "randomised, mediation empty", .mediationHasVideo = false, .randomize = true},
      {.name = "both empty", .hostHasVideo = false, .mediationHasVideo = false},
      {.name = "no adverts", .noAdvertisements = true, .result = Finished},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Arrange(c);
    std::vector<VideoAdResult> heard;
    const auto hear = [&](VideoAdResult result) { heard.push_back(result); };
    VideoAdvertisement::onCompleteVideoAdvertisement().Subscribe(hear);

    EXPECT_EQ(VideoAdvertisement::ShowRewardVideo(hear), c.result.has_value());
    EXPECT_EQ(AdvertService::isShowing(), c.shownByHost);
    EXPECT_EQ(AdvertMediation::randomize(), c.randomize);
    if (c.skips) driver->Tap("System/Advert/Skip");
    driver->Seconds(6);
    // The same lambda is callback and subscriber, so one attempt is heard twice, as {Finished,
    // Finished}, or not at all when nothing can be shown.
    EXPECT_EQ(heard, c.result ? std::vector(2, *c.result) : std::vector<VideoAdResult>());
  }
}

TEST_F(VideoAdvertisementTest, ACardLastsFiveRealSecondsAndAPlainVideoWaitsItsTurn) {
  Arrange({});
  Clock::set_timeScale(3);
  VideoAdvertisement::onCompleteVideoAdvertisement().Subscribe(
      [](auto) { FAIL() << "no reward is at stake"; });
  EXPECT_TRUE(VideoAdvertisement::Show({}));
  // Half a second of the five is left, shown rounded up to 1. On game time 13.5 seconds would have
  // passed and the card would be gone.
  driver->Seconds(4.5);
  EXPECT_TRUE(driver->Shows("あと1秒"));
  EXPECT_FALSE(VideoAdvertisement::Show({}));
  driver->Seconds(0.6);
  EXPECT_TRUE(driver->CanTap("Game"));
}

}  // namespace
