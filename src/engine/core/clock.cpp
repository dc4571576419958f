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

  // Until the physics, the first to use it, this frame's game time can still be scaled anew.
  bool unspent = false;
  double frameStart = 0, frameLength = 0;

  void ScaleFrame() {
    gameTime = frameStart + frameLength * scale;
    gameDelta = static_cast<float>(frameLength * scale);
  }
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

void Clock::set_timeScale(float scale) {
  state->scale = std::max(scale, 0.0f);
  // A scene that begins stopped, or a tap that stops the game, must not let one last frame slip by.
  if (state->unspent) state->ScaleFrame();
}

void Clock::BeginFrame(double elapsed) {
  ++state->frame;
  state->unspent = true;
  state->frameStart = state->gameTime;
  state->frameLength = std::min(elapsed, LONGEST_FRAME);
  state->realTime += elapsed;
  state->realDelta = static_cast<float>(state->frameLength);
  state->ScaleFrame();
}

bool Clock::NextPhysicsStep() {
  state->unspent = false;
  state->inPhysicsStep = static_cast<double>(state->physicsSteps + 1) * PHYSICS_STEP <= state->gameTime;
  if (state->inPhysicsStep) ++state->physicsSteps;
  return state->inPhysicsStep;
}
