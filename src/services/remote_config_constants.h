#pragma once

#include <string>

#include "platform/remote_config.h"

// The keys that the game reads from the remote configuration, and what they are until the operator says
// otherwise.
class RemoteConfigConstants final {
 public:
  // The app version from which the additional quests are open to everyone, if the key after it is true.
  static constexpr const char* OPEN_ADDITIONAL_QUEST_VERSION = "open_additional_quest_version";
  static constexpr const char* USE_REMOTE_CONFIG_OPEN_ADDITIONAL_QUEST =
      "use_remote_config_open_additional_quest";
  // An app of this version or older sends the player to the store.
  static constexpr const char* MOVE_STORE_VERSION_IOS = "move_store_version_ios";
  static constexpr const char* MOVE_STORE_VERSION_ANDROID = "move_store_version_android";
  static constexpr const char* OPEN_ALL_GASHA = "open_all_gasha";
  static constexpr const char* RANDOMIZE_VIDEO_ADS = "randomize_video_ads";

  static inline const RemoteConfig::Values DEFAULT_VALUES = {
      {OPEN_ADDITIONAL_QUEST_VERSION, "9.9.9"},
      {USE_REMOTE_CONFIG_OPEN_ADDITIONAL_QUEST, false},
      {MOVE_STORE_VERSION_IOS, "0.0.0"},
      {MOVE_STORE_VERSION_ANDROID, "0.0.0"},
      {OPEN_ALL_GASHA, false},
      {RANDOMIZE_VIDEO_ADS, false},
  };

  static std::string GetMoveStoreVersionKey() { return MOVE_STORE_VERSION_ANDROID; }
};
