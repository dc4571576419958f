/*
 * Drives one frame in a fixed order: clock and input first, then scene changes, physics, frame
 * code, animation, late code and layout. `RunStarts` comes again after each stage of game code
 * outside the physics loop.
 */
#include "engine/frame_loop.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/layout.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/component_schedule.h"
#include "engine/scene/scenes.h"

void FrameLoop::Step(double elapsed_seconds) {
  if (Application::quitting()) return;
  ComponentSchedule& components = ComponentSchedule::current();
  Scheduler& routines = Scheduler::current();
  Clock::BeginFrame(elapsed_seconds);
  Input::BeginFrame();

  Scenes::ApplyChanges();
  components.RunStarts();
  CanvasInput::current().Dispatch();
  components.RunStarts();

  // Runs as many fixed steps as game time has room for: at 1/30 s a frame, the first frame has one
  // (0.02) and the second two (0.04, 0.06). The first call also ends the time in which a new time
  // scale still alters this frame.
  while (Clock::NextPhysicsStep()) {
    components.RunPhysicsSteps();
    Physics::Step();
  }

  components.RunFrames();
  routines.RunPhase(Scheduler::Phase::Routines);
  components.RunStarts();

  tween::AdvanceAll();
  Animator::AdvanceAll();

  components.RunLateFrames();
  routines.RunPhase(Scheduler::Phase::Late);
  components.RunStarts();

  Layout::FinishFrame();
  routines.RunPhase(Scheduler::Phase::EndOfFrame);
  // A refilled list must not be drawn with the gaps that its old rows have just left.
  if (Scenes::DestroyDue()) Layout::FinishFrame();
}
