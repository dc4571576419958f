/*
 * Keeps the quit flag, pause flag and target frame rate in one run-local State; only a change of
 * the pause flag sets off further work.
 */
#include "engine/core/application.h"

#include <algorithm>
#include <utility>

#include "engine/core/run.h"
#include "engine/scene/component_schedule.h"

namespace {

struct State {
  bool quitting = false;
  bool paused = false;
  int targetFrameRate = 60;
};

const RunLocal<State> state;

}  // namespace

void Application::Quit() { state->quitting = true; }

bool Application::quitting() { return state->quitting; }

int Application::targetFrameRate() { return state->targetFrameRate; }

void Application::set_targetFrameRate(int frames_per_second) {
  state->targetFrameRate = std::max(frames_per_second, 1);
}

void Application::set_paused(bool paused) {
  // The new flag is stored before the components are told, so paused() already agrees with the
  // call they receive.
  if (std::exchange(state->paused, paused) != paused) ComponentSchedule::current().RunPaused(paused);
}

bool Application::paused() { return state->paused; }
