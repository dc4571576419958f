/*
 * Checks how options read back from the store: the defaults when nothing is stored, the fallback
 * for odd numbers, and what outlasts a restart. Odd values are written straight to
 * `PreferenceStore`, past the setters, and then read through `OptionData`.
 */
#include "app/base/option_data.h"

#include "app/base/game_preference.h"
#include "platform/preference_store.h"
#include "support/platform_test.h"

namespace {

using OptionDataTest = PlatformTest;

TEST_F(OptionDataTest, AFreshInstallHasTheDefaults) {
  EXPECT_EQ(OptionData::GetGameSpeed(), GameSpeed::Normal);
  EXPECT_EQ(OptionData::GetBGMVolume(), 1);
  EXPECT_EQ(OptionData::GetSEVolume(), 1);
  EXPECT_FALSE(OptionData::GetAlwaysShowStory());
  EXPECT_TRUE(OptionData::GetEnableNotification());
  EXPECT_FALSE(OptionData::GetVideoRecording());
  EXPECT_FALSE(GamePreference::GetBool(GamePreference::PrefKey::TutorialClear));
}

TEST_F(OptionDataTest, StoredValuesReadAsTheGameCanUseThem) {
  // Only 1 means on; 2 and -1 read as off although they are not zero. For notifications that
  // differs from a missing value, which reads as on.
  for (const auto& [stored, on] : {std::pair(0, false), {1, true}, {2, false}, {-1, false}}) {
    PreferenceStore::SetInt(OptionData::ALWAYS_STORY_SHOW_KEY, stored);
    PreferenceStore::SetInt(OptionData::ENABLE_ALWAYS, stored);
    EXPECT_EQ(OptionData::GetAlwaysShowStory(), on) << stored;
    EXPECT_EQ(OptionData::GetEnableNotification(), on) << stored;
  }
  // A number that stands for no speed reads as `Normal`, not as an invalid enum value.
  for (const auto& [stored, speed] :
       {std::pair(2, GameSpeed::Fast3x), {-1, GameSpeed::Normal}, {7, GameSpeed::Normal}}) {
    PreferenceStore::SetInt(OptionData::GAMESPEED, stored);
    EXPECT_EQ(OptionData::GetGameSpeed(), speed) << stored;
  }

  OptionData::SetGameSpeed(GameSpeed::Fast2x);
  GamePreference::SetBool(GamePreference::PrefKey::TutorialClear, true);
  OptionData::SetVideoRecording(true);
  // After this, a value can only have come from the store and not from memory.
  Restart();
  EXPECT_EQ(OptionData::GetGameSpeed(), GameSpeed::Fast2x);
  // Read by its literal key, so a change of the stored name, which would lose players' progress,
  // fails here.
  EXPECT_TRUE(PreferenceStore::GetBool("TutorialClear"));
  EXPECT_FALSE(OptionData::GetVideoRecording()) << "it lasts for one run";
}

}  // namespace
