#pragma once

// Flags of the player's progress, each stored under the name of its key.
class GamePreference final {
 public:
  enum class PrefKey { TutorialClear };

  // Flags that the quests set and the screens read.
  static constexpr const char* FIRST_MAIN_QUEST_CLEAR =
      "FIRST_MAIN_QUEST_CLEAR";  // True until it is cleared.
  static constexpr const char* TITLE_IMAGE_CHANGE = "TITLE_IMAGE_CHANGE";
  static constexpr const char* UNLOCK_ADDITIONAL_QUEST = "UNLOCK_ADDITIONAL_QUEST";

  static void SetBool(PrefKey key, bool value);
  static bool GetBool(PrefKey key);
};
