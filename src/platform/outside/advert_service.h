#pragma once

#include <string>
#include <string_view>

#include "platform/outside/advert_card.h"

// The stand-in for the device's own advert service. It has a plain placement, and the rewarded one that the
// settings name.
class AdvertService final {
 public:
  static constexpr std::string_view DEFAULT_PLACEMENT = "video";

  // How a provider behaves in this run.
  struct Conditions {
    bool supported = true;
    bool hasVideo = true;
    bool playable = true;
  };

  static Conditions& conditions();

  static bool isSupported() { return conditions().supported; }
  static bool isInitialized();
  static bool isShowing();

  // Does nothing where the service is not supported, or without a game id.
  static void Initialize(std::string_view game_id);
  static bool IsReady(std::string_view placement = DEFAULT_PLACEMENT);
  // A placement that is not ready fails.
  static void Show(std::string_view placement, AdvertCard::Callback callback = {});
};
