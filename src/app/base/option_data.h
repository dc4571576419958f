#pragma once

// How fast a battle runs. The values are stored.
enum class GameSpeed { Stop = -1, Normal = 0, Fast2x = 1, Fast3x = 2 };

// The player's options, through `OptionStore`: each holds for the run when it cannot be stored.
class OptionData final {
 public:
  static constexpr const char* GAMESPEED = "GAME_SPEED";
  static constexpr const char* BGM_VOLUME_KEY = "BGM_VOLUME";
  static constexpr const char* SE_VOLUME_KEY = "SE_VOLUME";
  static constexpr const char* ALWAYS_STORY_SHOW_KEY = "ShowStory";
  static constexpr const char* ENABLE_ALWAYS = "ENABLE_ALWAYS";
  // Switches are stored as these numbers; any other reads as off.
  static constexpr int FALSE = 0, TRUE = 1;

  static void SetGameSpeed(GameSpeed speed);
  static GameSpeed GetGameSpeed();
  static void SetBGMVolume(float v);
  static float GetBGMVolume();
  static void SetSEVolume(float v);
  static float GetSEVolume();
  static void SetAlwaysShowStory(bool v);
  static bool GetAlwaysShowStory();
  static void SetEnableNotification(bool v);
  static bool GetEnableNotification();

  // For this run only.
  static void SetVideoRecording(bool val);
  static bool GetVideoRecording();
};
