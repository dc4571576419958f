/*
 * Picks a provider for a video and brings its outcome back to the caller's callback.
 * `ShowRewardVideo` goes through the switch that skips adverts, then the device's service, then
 * the mediation service, and also raises the shared event. `Show` plays through the device's
 * service alone. The switch and the event are held once for the run, so a change to either reaches
 * every caller.
 */
#include "services/video_advertisement.h"

#include "engine/core/run.h"
#include "platform/outside/advert_mediation.h"
#include "platform/outside/advert_service.h"
#include "platform/platform.h"
#include "services/remote_config_constants.h"

namespace {

const RunLocal<bool> no_advertisements;
const RunLocal<Event<VideoAdResult>> completed;

bool IsHostPlacementReady() { return AdvertService::IsReady(AdvertMediation::hostRewardedPlacement()); }

bool CanHostShow() { return AdvertService::isSupported() && IsHostPlacementReady(); }

}  // namespace

bool& AdvertisementsSettings::noAdvertisements() { return *no_advertisements; }

Event<VideoAdResult>& VideoAdvertisement::onCompleteVideoAdvertisement() { return *completed; }

void VideoAdvertisement::Initialize() {
  // `VideoAdvertisementInitialize` calls this whenever it is created, so a service that has
  // already started is left alone.
  if (!AdvertService::isInitialized()) AdvertService::Initialize(Platform::settings().advert_game_id);
}

bool VideoAdvertisement::IsInitialized() {
  return !AdvertService::isInitialized() || AdvertMediation::IsRewardedVideoReady();
}

bool VideoAdvertisement::IsSupported() {
  return AdvertMediation::IsRewardedVideoReady() || AdvertService::isSupported();
}

bool VideoAdvertisement::IsReady() {
  return AdvertMediation::IsRewardedVideoReady() || IsHostPlacementReady();
}

bool VideoAdvertisement::IsRewardVideoReady() {
  return AdvertMediation::IsRewardedVideoReady() || CanHostShow();
}

bool VideoAdvertisement::ShowRewardVideo(OnCompleteVideoAdvertisement finishCallback) {
  // Calling an empty `std::function` throws, so a missing callback becomes one that does nothing.
  if (!finishCallback) finishCallback = [](VideoAdResult) {};
  // Holds its own copy of the callback, since a video can end after this method has returned.
  const auto announce_and_finish = [finishCallback](VideoAdResult result) {
    onCompleteVideoAdvertisement()(result);
    finishCallback(result);
  };

  if (AdvertisementsSettings::noAdvertisements()) {
    // The player earns the reward without a video, and the callback has already run when this
    // method returns.
    announce_and_finish(VideoAdResult::Finished);
    return true;
  }
  if (RemoteConfig::GetBool(RemoteConfigConstants::RANDOMIZE_VIDEO_ADS)) {
    // Goes on to the mediation service below, even when the device's service has a video ready.
    AdvertMediation::set_randomize(true);
  } else if (CanHostShow()) {
    AdvertService::Show(AdvertMediation::hostRewardedPlacement(), announce_and_finish);
    return true;
  }

  if (!IsInitialized() || !IsRewardVideoReady()) return false;
  // The callback runs before the event here, the reverse of `announce_and_finish`, so neither a
  // callback nor a listener may rely on the other having run.
  AdvertMediation::ShowRewardedVideo([finishCallback](bool success) {
    const VideoAdResult result = success ? VideoAdResult::Finished : VideoAdResult::Failed;
    finishCallback(result);
    onCompleteVideoAdvertisement()(result);
  });
  return true;
}

bool VideoAdvertisement::Show(OnCompleteVideoAdvertisement finishCallback) {
  if (AdvertisementsSettings::noAdvertisements()) {
    if (finishCallback) finishCallback(VideoAdResult::Finished);
    return true;
  }
  // A video that is already showing is not interrupted: the new request is refused and its
  // callback is not called.
  if (!IsInitialized() || AdvertService::isShowing() || !IsReady()) return false;
  AdvertService::Show(AdvertService::DEFAULT_PLACEMENT, std::move(finishCallback));
  return true;
}
