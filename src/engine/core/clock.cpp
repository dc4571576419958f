#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/run.h"

namespace {

struct State {
  std::int64_t frame = 0;
  double gameTime = 0;
  double realTime = 0;
  float gameDelta = 0;
  float realDelta = 0;
  float scale = 1;
  std::int64_t physicsSteps = 0;
  bool inPhysicsStep = false;
};

const RunLocal<State> state;

}  // namespace

float Clock::deltaTime(TimeBase base) {
  if (base == TimeBase::Real) return state->realDelta;
  return state->inPhysicsStep ? PHYSICS_STEP : state->gameDelta;
}

double Clock::now(TimeBase base) { return base == TimeBase::Real ? state->realTime : state->gameTime; }

std::int64_t Clock::frame() { return state->frame; }

float Clock::timeScale() { return state->scale; }

void Clock::set_timeScale(float scale) { state->scale = std::max(scale, 0.0f); }

void Clock::BeginFrame(double elapsed) {
  const double capped = std::min(elapsed, LONGEST_FRAME);
  ++state->frame;
  state->realTime += elapsed;
  state->gameTime += capped * state->scale;
  state->realDelta = static_cast<float>(capped);
  state->gameDelta = static_cast<float>(capped * state->scale);
}

bool Clock::NextPhysicsStep() {
  state->inPhysicsStep = static_cast<double>(state->physicsSteps + 1) * PHYSICS_STEP <= state->gameTime;
  if (state->inPhysicsStep) ++state->physicsSteps;
  return state->inPhysicsStep;
}
