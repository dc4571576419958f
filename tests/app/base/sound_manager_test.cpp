/*
 * Plays music and effects through the manager and reads the state of its audio sources directly.
 * Music moves between sources 0 and 1, so a cross-fade shows as two volumes and a hard cut as one
 * source stopped.
 */
#include "app/base/sound_manager.h"

#include "app/base/option_data.h"
#include "ui/ui_test.h"

namespace {

class SoundTest : public UITest {
 protected:
  static SoundManager& sound() { return *SoundManager::instance(); }
  static AudioSource& music(int index) { return *sound().bgmSource[index]; }
};

TEST_F(SoundTest, MusicCrossFadesInGameTimeAndAHardCutEndsTheFade) {
  OptionData::SetBGMVolume(0.8f);
  sound().PlayBGM(BGMData::UI, false, true);
  sound().PlayBGM(BGMData::BATTLE, true, true);
  driver->Seconds(0.5);
  Clock::set_timeScale(0);
  sound().PlayBGM(BGMData::BATTLE, false, true);
  driver->Seconds(2);
  // Half of a one-second fade has run, so each source stands at half of 0.8. Two seconds at time
  // scale zero move nothing, and neither does asking again for the track that is fading in.
  EXPECT_NEAR(music(0).volume, 0.4f, 0.03f);
  EXPECT_NEAR(music(1).volume, 0.4f, 0.03f);

  Clock::set_timeScale(1);
  driver->Seconds(0.6);
  EXPECT_FALSE(music(0).isPlaying());
  EXPECT_EQ(music(1).volume, 0.8f);

  sound().PlayBGM(BGMData::UI, true, true);
  sound().PlayBGM(BGMData::BOSS, false, true);
  driver->Seconds(0.5);
  // Had the fade gone on, source 0 would be near 0.4 by now and source 1 still playing.
  EXPECT_EQ(music(0).volume, 0.8f);
  EXPECT_FALSE(music(1).isPlaying());
}

TEST_F(SoundTest, EffectsTakeTheFirstIdleChannelAndUnknownIdsPlayNothing) {
  sound().PlaySE(SEData::Clear, 0);
  sound().PlaySE(static_cast<SEData>(56), 1);
  sound().PlaySEByRandomChannel(SEData::None);
  sound().PlayBGM(static_cast<BGMData>(99), false, true);
  // Channel 0 is busy, so an effect started by mistake by either call would show up on channel 1.
  EXPECT_FALSE(sound().seSources[1]->isPlaying());
  EXPECT_FALSE(music(0).isPlaying());

  sound().PlaySEByRandomChannel(SEData::Decide);
  EXPECT_TRUE(sound().seSources[1]->isPlaying());
  EXPECT_FALSE(sound().seSources[2]->isPlaying());
}

}  // namespace
