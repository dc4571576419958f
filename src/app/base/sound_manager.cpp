/*
 * Builds the sound manager on first use and plays effects and music from clips that are indexed by
 * sound id. An effect goes from its id to a clip and then to the source of one channel. Music has
 * two sources, and playBGMIndex says which is current: a cut stays on it and stops the other, a
 * crossfade moves to the other. PlayBGM ends the running fades before either.
 */
#include "app/base/sound_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "app/base/option_data.h"
#include "engine/core/random.h"
#include "engine/core/run.h"
#include "engine/scene/template.h"
#include "platform/packaged_resources.h"

namespace {

// Keeps the order of the names, so that an id is also the index of its clip: SEData::Card is 1 and
// finds sound/se/Card.ogg.
std::vector<AudioClip> PackagedClips(std::string_view folder, std::span<const std::string_view> names) {
  std::vector<AudioClip> clips;
  for (const std::string_view name : names) {
    clips.emplace_back(PackagedResources::folder() / fmt::format("sound/{}/{}.ogg", folder, name));
  }
  return clips;
}

void BuildSoundManager(SceneObject& object) {
  auto& manager = object.Add<SoundManager>();
  manager.SeList = PackagedClips("se", SE_NAMES);
  manager.BGMList = PackagedClips("bgm", BGM_NAMES);
  for (int i = 0; i < SoundManager::CHANNELS; ++i) manager.seSources.emplace_back(object.Add<AudioSource>());
  for (auto& source : manager.bgmSource) source = object.Add<AudioSource>();
}

template <class Id>
AudioClip ClipOf(const std::vector<AudioClip>& clips, Id id) {
  // None is -1, which turns into the largest size_t, fails the bounds check and gives an empty
  // clip.
  const auto index = static_cast<std::size_t>(id);
  return index < clips.size() ? clips[index] : AudioClip();
}

}  // namespace

Ref<SoundManager> SoundManager::instance() {
  static const RunLocal<Ref<SoundManager>> _instance;
  if (!*_instance) *_instance = Instantiate({"SoundManager", BuildSoundManager}).Get<SoundManager>();
  return *_instance;
}

// Setting the volumes goes through every source, so the sources have to be in place by the time
// this runs.
void SoundManager::Created() {
  object().SurviveSceneLoads();
  SetBGMVolume(OptionData::GetBGMVolume());
  SetSEVolume(OptionData::GetSEVolume());
}

void SoundManager::PlaySE(SEData index, int channel) {
  const AudioClip clip = ClipOf(SeList, index);
  if (!clip) return;
  AudioSource& source = *seSources.at(channel);
  source.clip = clip;
  source.Play();
}

void SoundManager::PlaySEByRandomChannel(SEData index) {
  if (!ClipOf(SeList, index)) return;
  const auto idle = std::ranges::find_if(seSources, [](const auto& source) { return !source->isPlaying(); });
  PlaySE(index, idle != seSources.end() ? static_cast<int>(idle - seSources.begin())
                                        : Random::Range(0, static_cast<int>(seSources.size())));
}

void SoundManager::PlayBGM(BGMData index, bool crossfade, bool loop) {
  if (index == _currentBGM) return;
  _currentBGM = index;
  // A fade left running would go on setting the volume of a source that the new music is about to
  // use.
  _fadeIn.Stop();
  _fadeOut.Stop();
  if (crossfade) {
    FadeTo(ClipOf(BGMList, index), loop);
  } else {
    CutTo(ClipOf(BGMList, index), loop);
  }
}

void SoundManager::ResetBGM() { music().set_time(0); }

void SoundManager::SetBGMVolume(float vol) {
  for (const auto& source : bgmSource) source->volume = vol;
}

void SoundManager::SetSEVolume(float vol) {
  for (const auto& source : seSources) source->volume = vol;
}

void SoundManager::SetDucking() {
  for (const auto& source : bgmSource) source->group = mixer;
}

void SoundManager::ResetDucking() {
  for (const auto& source : bgmSource) source->group.reset();
}

void SoundManager::CutTo(AudioClip clip, bool loop) {
  music().clip = std::move(clip);
  music().volume = OptionData::GetBGMVolume();
  music().loop = loop;
  music().Play();
  // This source may still be sounding, since stopping its fade-out half-way does not stop the
  // source itself.
  bgmSource[1 - playBGMIndex]->Stop();
}

void SoundManager::FadeTo(AudioClip clip, bool loop) {
  // Must come before the index flips, as music() means the old source only until then.
  _fadeOut = StartRoutine(FadeOut(music()));
  playBGMIndex = 1 - playBGMIndex;
  // With no clip this silences a source whose own fade-out was just cut short.
  music().clip = std::move(clip);
  music().volume = 0;
  music().loop = loop;
  music().Play();
  _fadeIn = StartRoutine(Fade(music(), 0, OptionData::GetBGMVolume()));
}

// Starts from the volume the source has now, not from the option, so music that was still fading
// in does not jump up first.
Routine SoundManager::FadeOut(Ref<AudioSource> source) {
  co_await Fade(source, source->volume, 0);
  source->Stop();
}

// Moves the volume a step each frame. With a fadeTime of 1 and frames of 0.4 the time reaches 0.4,
// 0.8 and 1.2, so the last line is what lands exactly on the target. A fadeTime of 0 skips the
// loop and sets the target at once.
Routine SoundManager::Fade(Ref<AudioSource> source, float from, float to) {
  for (float time = 0; time < fadeTime;) {
    co_await NextFrame();
    time += Clock::deltaTime();
    source->volume = Lerp(from, to, time / fadeTime);
  }
  source->volume = to;
}
