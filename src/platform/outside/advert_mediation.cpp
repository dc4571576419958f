/*
 * Chooses which advert card stands for the next rewarded video and reduces its result to a yes or
 * no. The conditions and the last choice live in one State, apart from the conditions that
 * AdvertService keeps for itself.
 */
#include "platform/outside/advert_mediation.h"

#include "engine/core/random.h"
#include "engine/core/run.h"
#include "platform/platform.h"

namespace {

struct State {
  AdvertService::Conditions conditions;
  bool randomize = false;
  int network = 0;
};

const RunLocal<State> state;

}  // namespace

AdvertService::Conditions& AdvertMediation::conditions() { return state->conditions; }

bool AdvertMediation::randomize() { return state->randomize; }

void AdvertMediation::set_randomize(bool randomize) { state->randomize = randomize; }

const std::string& AdvertMediation::hostRewardedPlacement() {
  return Platform::settings().advert_rewarded_placement;
}

bool AdvertMediation::IsRewardedVideoReady() { return conditions().supported && conditions().hasVideo; }

void AdvertMediation::ShowRewardedVideo(std::function<void(bool)> callback) {
  int& network = state->network;
  // Starting from 0, the turns go 1, 2, 0, 1. The choice is stored through the reference, and a
  // video that cannot play uses up its turn too.
  network = randomize() ? Random::Range(0, AdvertCard::DESIGNS) : (network + 1) % AdvertCard::DESIGNS;
  AdvertCard::Play(network, IsRewardedVideoReady() && conditions().playable,
                   [callback = std::move(callback)](VideoAdResult result) {
                     // Skipped and Failed both come out as false.
                     callback(result == VideoAdResult::Finished);
                   });
}
