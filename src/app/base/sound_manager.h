#pragma once

#include <array>
#include <vector>

#include "app/base/sound_ids.h"
#include "engine/audio/audio_source.h"

// The game's one audio player: music on two sources, so that one can fade into the other, and effects on
// numbered channels. It is made on first use and lasts for the run. An id that has no clip plays nothing.
class SoundManager final : public Component {
 public:
  using SEData = ::SEData;

  static constexpr int CHANNELS = 8;

  std::vector<AudioClip> SeList;
  std::vector<AudioClip> BGMList;
  std::vector<Ref<AudioSource>> seSources;
  std::array<Ref<AudioSource>, 2> bgmSource;
  AudioGroup mixer;
  // Of game time.
  float fadeTime = 1;

  static Ref<SoundManager> instance();

  // Cuts off whatever the channel was playing.
  void PlaySE(SEData index, int channel);
  // On the first idle channel, or else on any.
  void PlaySEByRandomChannel(SEData index);
  // Asking again for the music that was asked for last changes nothing.
  void PlayBGM(BGMData index, bool crossfade, bool loop);
  void ResetBGM();
  BGMData currentBGM() const { return _currentBGM; }

  void SetBGMVolume(float vol);
  void SetSEVolume(float vol);
  void SetDucking();
  void ResetDucking();

  void Created() override;

 private:
  AudioSource& music() const { return *bgmSource[playBGMIndex]; }
  void CutTo(AudioClip clip, bool loop);
  void FadeTo(AudioClip clip, bool loop);
  Routine FadeOut(Ref<AudioSource> source);
  Routine Fade(Ref<AudioSource> source, float from, float to);

  int playBGMIndex = 0;
  BGMData _currentBGM = BGMData::None;
  RoutineHandle _fadeIn;
  RoutineHandle _fadeOut;
};
