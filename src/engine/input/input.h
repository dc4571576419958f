#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/core/geometry.h"

class Tracked;

// A finger that is down, at a screen point.
struct Touch {
  int finger = 0;
  Vec2 position{0.0f};
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

// One thing that the player did. Only the members that its kind calls for are set.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Wheel, Back, Text, Edit };

  Kind kind;
  int finger = 0;
  Vec2 position{0.0f};
  float notches = 0;
  std::string text{};
  EditKey key = EditKey::Enter;
};

// What the player does. A host queues events whenever it learns of them; the frame loop latches them at the
// start of a frame, so that every handler of that frame sees the same state. Positions are screen points.
class Input final {
 public:
  // The mouse counts as this finger while its left button is down.
  static constexpr int MOUSE = -1;

  static void QueuePointerDown(int finger, Vec2 position);
  // Also for a mouse whose button is up: the wheel acts where it hovers.
  static void QueuePointerMove(int finger, Vec2 position);
  static void QueuePointerUp(int finger, Vec2 position);
  // Lifts every finger without a click, as when the window loses the focus.
  static void QueuePointerCancel();
  // Positive is away from the player: a list goes towards its top, a pinch opens.
  static void QueueWheel(float notches);
  static void QueueBack();
  // UTF-8.
  static void QueueText(std::string text);
  static void QueueEditKey(EditKey key);

  // The fingers that are down, the oldest first.
  static std::span<const Touch> touches();
  // Whether a first finger went down in this frame, even if it is already up again.
  static bool pressed();
  static bool backPressed();
  // While `owner` lives, the back key calls `action` and does not read as pressed. The newest captor wins.
  static void CaptureBack(const Tracked& owner, std::function<void()> action);
  // Where a pointer was last seen.
  static Vec2 pointerPosition();
  // The notches that the wheel turned in this frame and no scroll view took. This is the mouse's pinch.
  static float wheel();

  // Whether an input field is being edited, and the host should offer a keyboard.
  static bool wantsText();
  static void set_wantsText(bool wanted);

 private:
  friend class CanvasInput;
  friend class FrameLoop;

  static void BeginFrame();
  // This frame's events, in order.
  static std::span<const InputEvent> events();
  static void ConsumeWheel(float notches);
};
