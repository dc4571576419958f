#pragma once

#include <functional>
#include <string>

#include "platform/outside/advert_service.h"

// The stand-in for a service that brokers rewarded videos from several advert networks. Each network has its
// own card, and they take turns unless the choice is left to chance.
class AdvertMediation final {
 public:
  static AdvertService::Conditions& conditions();

  static bool randomize();
  static void set_randomize(bool randomize);
  // The rewarded placement under which the device's own advert service is known here.
  static const std::string& hostRewardedPlacement();

  static bool IsRewardedVideoReady();
  // Success means that the video was watched to its end.
  static void ShowRewardedVideo(std::function<void(bool success)> callback);
};
