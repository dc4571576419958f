#pragma once

#include <functional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "platform/outside/advert_card.h"

// Switches that hold for all adverts, for the length of the run.
struct AdvertisementsSettings {
  // Every video then counts as watched at once, and none is shown.
  static bool& noAdvertisements();
};

// Rewarded videos, from whichever of the two providers has one: the device's own advert service first, unless
// the remote configuration says otherwise, and then the mediation service. Only `Finished` earns a reward.
class VideoAdvertisement final {
 public:
  using OnCompleteVideoAdvertisement = std::function<void(VideoAdResult)>;

  // What the player is told, in a dialog, when an offered video could not be shown.
  static constexpr std::string_view FAILURE_MESSAGE =
      "エラーが発生しました。ネットワークの設定を確認し、時間をおいてから再度試してみてください。";

  // Raised once for each rewarded video, with the result that its callback gets, before or after that.
  static Event<VideoAdResult>& onCompleteVideoAdvertisement();

  static void Initialize();
  // Whether the mediation service may be tried: always while the device's service has not started, and after
  // that when it has a video.
  static bool IsInitialized();
  static bool IsSupported();
  static bool IsReady();
  static bool IsRewardVideoReady();

  // True when the callback will be called, exactly once; false when there is nothing to show.
  static bool ShowRewardVideo(OnCompleteVideoAdvertisement finishCallback);
  // The same for a video without a reward, which raises no event.
  static bool Show(OnCompleteVideoAdvertisement finishCallback);
};

// Starts the advert service when its scene is loaded.
class VideoAdvertisementInitialize final : public Component {
 public:
  void Created() override { VideoAdvertisement::Initialize(); }
};

// Marks where a scene would decide on `AdvertisementsSettings`. Nothing decides on them yet.
class AdvertisementsSettingsCheck final : public Component {};
