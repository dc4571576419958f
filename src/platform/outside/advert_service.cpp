/*
 * Decides from a few switches whether an advert may run and leaves the showing to AdvertCard.
 * Initialize must have taken effect before IsReady can be true, and Show asks IsReady itself.
 */
#include "platform/outside/advert_service.h"

#include "engine/core/run.h"
#include "platform/platform.h"

namespace {

struct State {
  AdvertService::Conditions conditions;
  bool initialized = false;
  int showing = 0;
};

const RunLocal<State> state;

}  // namespace

AdvertService::Conditions& AdvertService::conditions() { return state->conditions; }

bool AdvertService::isInitialized() { return state->initialized; }

bool AdvertService::isShowing() { return state->showing > 0; }

void AdvertService::Initialize(std::string_view game_id) {
  if (isSupported() && !game_id.empty()) state->initialized = true;
}

bool AdvertService::IsReady(std::string_view placement) {
  const bool known =
      placement == DEFAULT_PLACEMENT || placement == Platform::settings().advert_rewarded_placement;
  return known && isSupported() && isInitialized() && conditions().hasVideo;
}

void AdvertService::Show(std::string_view placement, AdvertCard::Callback callback) {
  const bool playable = IsReady(placement) && !isShowing() && conditions().playable;
  // Raised after the test above, or an advert would block itself. Refused adverts are counted too:
  // a second Show makes it 2, its failure brings it back to 1, and the first is still showing.
  ++state->showing;
  AdvertCard::Play(0, playable, [callback = std::move(callback)](VideoAdResult result) {
    // Lowered before the callback, which may want to show the next advert.
    --state->showing;
    if (callback) callback(result);
  });
}
