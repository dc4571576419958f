/*
 * Plays a generated tone through an audio source and checks the source's state and the samples
 * that come out. Some tests pull the mix by hand with Listen, which moves a connected mixer on by
 * a tenth of a second; the last lets a device pull it. With neither, the source keeps time by the
 * frames and stays silent.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_filter.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/ogg_stream.h"
#include "engine/core/application.h"
#include "support/engine_test.h"

namespace {

// A source holding half a second of a tone at half strength, mono and at another rate than the mixer's.
class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    EXPECT_EQ(std::system(fmt::format("sox -n -r 22050 -c 1 '{}' synth 0.5 sine 440 vol 0.5", _file).c_str()),
              0);
    source.clip = AudioClip(_file);
  }
  ~AudioTest() override { std::filesystem::remove(_file); }

  // The loudest sample of the next tenth of a second.
  static float Listen() {
    std::vector<float> samples(OggStream::RATE * OggStream::CHANNELS / 10);
    Mixer::current().Render(samples);
    return std::ranges::max(samples);
  }

  AudioSource& source = AddRoot("source").Add<AudioSource>();

 private:
  // The process id keeps test processes that run side by side from overwriting or removing each
  // other's file.
  std::string _file = fmt::format("{}veltra-tone-{}.ogg", testing::TempDir(), getpid());
};

TEST_F(AudioTest, StateFollowsRealTimeWithNoDevice) {
  Clock::set_timeScale(0);
  source.Play();
  Frames(14);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(Listen(), 0);
  Frames(2);
  EXPECT_FALSE(source.isPlaying());

  source.Play();
  source.loop = true;
  // From 0.2 s, twelve frames add 0.4 s, and the 0.5 s clip wraps round to 0.1 s.
  source.set_time(0.2);
  Frames(12);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.1, 1e-4);
}

TEST_F(AudioTest, TheMixFollowsVolumeDuckingPauseAndStop) {
  Mixer::current().set_connected(true);
  source.loop = true;
  source.Play();
  for (int i = 0; i < 12; ++i) ASSERT_NEAR(Listen(), 0.5f, 0.08f) << i;

  source.volume = 0.5f;
  source.group = AudioGroup{0.4f};
  Frames();
  // The first tenth after the change is not judged; the next must peak at 0.5 * 0.5 * 0.4 = 0.1.
  Listen();
  EXPECT_NEAR(Listen(), 0.1f, 0.02f);

  Application::set_paused(true);
  EXPECT_EQ(Listen(), 0);
  Application::set_paused(false);
  EXPECT_GT(Listen(), 0.05f);
  source.Stop();
  Listen();
  EXPECT_EQ(Listen(), 0);
}

TEST_F(AudioTest, AClipIsHeardFromItsPositionToItsEnd) {
  Mixer::current().set_connected(true);
  source.Play();
  // This leaves 0.15 s: a full tenth, half of the next, then silence.
  source.set_time(0.35);
  EXPECT_NEAR(Listen(), 0.5f, 0.08f);
  EXPECT_NEAR(Listen(), 0.5f, 0.08f);
  EXPECT_EQ(Listen(), 0);
}

TEST_F(AudioTest, AFileThatIsNoSoundIsAnError) {
  source.clip = AudioClip(testing::TempDir() + "veltra-no-such-sound.ogg");
  EXPECT_THROW(source.Play(), std::runtime_error);
  EXPECT_FALSE(source.isPlaying());
}

class Tap final : public AudioFilter {
 public:
  std::promise<std::thread::id> heard;

  void FilterAudio(std::span<float> samples, int) override {
    // A promise takes a value only once, so _told bars a second call. It stands behind the && so
    // that quiet samples do not use up the one chance.
    if (std::ranges::max(samples) > 0.4f && !std::exchange(_told, true)) {
      heard.set_value(std::this_thread::get_id());
    }
  }

 private:
  bool _told = false;
};

TEST_F(AudioTest, ADevicePullsTheMixThroughFiltersOnItsOwnThread) {
  setenv("SDL_AUDIODRIVER", "absent", 1);
  EXPECT_FALSE(AudioDevice().open());

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  auto heard = AddRoot("tap").Add<Tap>().heard.get_future();
  const AudioDevice device;
  ASSERT_TRUE(device.open());
  source.Play();
  // The wait has a limit, so a device that never pulls fails the test here instead of blocking it
  // in get().
  ASSERT_EQ(heard.wait_for(std::chrono::minutes(1)), std::future_status::ready);
  EXPECT_NE(heard.get(), std::this_thread::get_id());
}

}  // namespace
