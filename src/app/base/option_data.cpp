/*
 * Translates between the player's options and the keyed numbers of OptionStore. Every setter for a
 * stored option writes straight through and its getter asks the store again with its own fallback,
 * so nothing is cached here and the calls need no order. Speed and switches travel as ints,
 * volumes as floats. The video recording flag alone stays out of the store.
 */
#include "app/base/option_data.h"

#include "app/base/option_store.h"
#include "engine/core/run.h"

namespace {

const RunLocal<bool> videoRecording;

}  // namespace

void OptionData::SetGameSpeed(GameSpeed speed) { OptionStore::SetInt(GAMESPEED, static_cast<int>(speed)); }

GameSpeed OptionData::GetGameSpeed() {
  const int stored = OptionStore::GetInt(GAMESPEED, static_cast<int>(GameSpeed::Normal));
  // Only what the speed button chooses. Anything else, Stop included, would hold up the start of every
  // battle.
  const bool chosen =
      stored >= static_cast<int>(GameSpeed::Normal) && stored <= static_cast<int>(GameSpeed::Fast3x);
  // A stored 2 gives Fast3x, while -1 and 3 both fall outside the range and give Normal.
  return chosen ? static_cast<GameSpeed>(stored) : GameSpeed::Normal;
}

void OptionData::SetBGMVolume(float v) { OptionStore::SetFloat(BGM_VOLUME_KEY, v); }

float OptionData::GetBGMVolume() { return OptionStore::GetFloat(BGM_VOLUME_KEY, 1); }

void OptionData::SetSEVolume(float v) { OptionStore::SetFloat(SE_VOLUME_KEY, v); }

float OptionData::GetSEVolume() { return OptionStore::GetFloat(SE_VOLUME_KEY, 1); }

void OptionData::SetAlwaysShowStory(bool v) { OptionStore::SetInt(ALWAYS_STORY_SHOW_KEY, v ? TRUE : FALSE); }

bool OptionData::GetAlwaysShowStory() { return OptionStore::GetInt(ALWAYS_STORY_SHOW_KEY, FALSE) == TRUE; }

void OptionData::SetEnableNotification(bool v) { OptionStore::SetInt(ENABLE_ALWAYS, v ? TRUE : FALSE); }

// On until it has been switched off, unlike the story switch, whose fallback is FALSE.
bool OptionData::GetEnableNotification() { return OptionStore::GetInt(ENABLE_ALWAYS, TRUE) == TRUE; }

void OptionData::SetVideoRecording(bool val) { *videoRecording = val; }

bool OptionData::GetVideoRecording() { return *videoRecording; }
