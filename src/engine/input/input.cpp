/*
 * Collects the input that a host queues and turns it into one steady picture for each frame. The
 * queue functions only append; `BeginFrame` latches what has gathered and replays it in order.
 * Touches last from frame to frame, while the wheel, the press and the back key start afresh.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/faults.h"
#include "engine/core/lifetime.h"
#include "engine/core/run.h"

namespace {

using Kind = InputEvent::Kind;

struct BackCaptor {
  LifeToken owner;
  std::function<void()> action;
};

struct State {
  std::vector<InputEvent> queued, latched;
  std::vector<Touch> touches;
  std::vector<BackCaptor> backCaptors;
  // Runs ahead of `position`, which takes it over only when a frame begins.
  Vec2 queuedPosition = SCREEN_SIZE * 0.5f;
  Vec2 position = SCREEN_SIZE * 0.5f;
  float wheel = 0;
  bool pressed = false;
  bool back = false;
  bool wantsText = false;

  void QueuePointer(Kind kind, int finger, Vec2 at) {
    queuedPosition = at;
    queued.push_back({.kind = kind, .finger = finger, .position = at});
  }

  // The newest captor whose owner lives gets the key, and `backPressed` then reads false. A captor
  // stays after its call and leaves only with its owner. Two back events in one frame make one
  // call.
  void HandBackToCaptor() {
    std::erase_if(backCaptors, [](const BackCaptor& captor) { return !captor.owner.alive(); });
    if (!back || backCaptors.empty()) return;
    back = false;
    const std::function<void()> action = backCaptors.back().action;  // It may add another captor.
    Faults::Guard("the back key", action);
  }

  void Lift(int finger) {
    std::erase_if(touches, [finger](const Touch& touch) { return touch.finger == finger; });
  }

  void Apply(const InputEvent& event) {
    switch (event.kind) {
      case Kind::PointerDown:
        // A second down of the same finger replaces its touch instead of doubling it.
        Lift(event.finger);
        // Only a finger that lands while no other is down counts as a press. The flag outlasts a
        // quick tap: down and up within one frame leave no touch, yet `pressed` is true.
        pressed |= touches.empty();
        touches.push_back({event.finger, event.position});
        break;
      case Kind::PointerMove:
        // A finger that is not down has no touch to move; its move still shifts the pointer
        // position.
        for (Touch& touch : touches) {
          if (touch.finger == event.finger) touch.position = event.position;
        }
        break;
      case Kind::PointerUp:
        Lift(event.finger);
        break;
      case Kind::PointerCancel:
        touches.clear();
        break;
      case Kind::Wheel:
        wheel += event.notches;
        break;
      case Kind::Back:
        back = true;
        break;
      // These change no state here and are read through `events`.
      case Kind::Text:
      case Kind::Edit:
        break;
    }
  }
};

const RunLocal<State> state;

}  // namespace

void Input::QueuePointerDown(int finger, Vec2 position) {
  state->QueuePointer(Kind::PointerDown, finger, position);
}

void Input::QueuePointerMove(int finger, Vec2 position) {
  state->QueuePointer(Kind::PointerMove, finger, position);
}

void Input::QueuePointerUp(int finger, Vec2 position) {
  state->QueuePointer(Kind::PointerUp, finger, position);
}

void Input::QueuePointerCancel() { state->queued.push_back({.kind = Kind::PointerCancel}); }

void Input::QueueWheel(float notches) {
  // The wheel event carries the pointer's place at this point of the queue, which later moves do
  // not alter.
  state->queued.push_back({.kind = Kind::Wheel, .position = state->queuedPosition, .notches = notches});
}

void Input::QueueBack() { state->queued.push_back({.kind = Kind::Back}); }

void Input::QueueText(std::string text) {
  state->queued.push_back({.kind = Kind::Text, .text = std::move(text)});
}

void Input::QueueEditKey(EditKey key) { state->queued.push_back({.kind = Kind::Edit, .key = key}); }

std::span<const Touch> Input::touches() { return state->touches; }
bool Input::pressed() { return state->pressed; }
bool Input::backPressed() { return state->back; }
Vec2 Input::pointerPosition() { return state->position; }
float Input::wheel() { return state->wheel; }
bool Input::wantsText() { return state->wantsText; }
void Input::set_wantsText(bool wanted) { state->wantsText = wanted; }

void Input::CaptureBack(const Tracked& owner, std::function<void()> action) {
  state->backCaptors.push_back({owner.life(), std::move(action)});
}

void Input::BeginFrame() {
  State& input = *state;
  input.latched.clear();
  // Swapping empties the queue and hands it the old buffer to fill again.
  input.latched.swap(input.queued);
  input.position = input.queuedPosition;
  input.wheel = 0;
  input.pressed = input.back = false;
  for (const InputEvent& event : input.latched) input.Apply(event);
  input.HandBackToCaptor();
}

// The span views the latched list, so it holds only until the next `BeginFrame`.
std::span<const InputEvent> Input::events() { return state->latched; }

// Leaves the rest to later readers in this frame: 3 notches less 1 consumed read as 2.
void Input::ConsumeWheel(float notches) { state->wheel -= notches; }
