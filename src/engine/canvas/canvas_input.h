#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/pointer.h"
#include "engine/scene/scene_object.h"

class Selectable;
struct InputEvent;

// Turns the frame's input into presses, clicks and drags of the canvases' controls, and hands typing to the
// selected one. A handler's error ends that one call and goes to the fault sink.
class CanvasInput final {
 public:
  // How far a press may wander, in screen units, before it counts as a drag.
  static constexpr float DRAG_THRESHOLD = 10;

  static CanvasInput& current();

  // The object that a touch at a screen point would hit; none when there is none or its scene is blocked.
  static Ref<SceneObject> TargetAt(Vec2 point);
  // A screen point at which a touch would reach the object, or the control that it is part of.
  static std::optional<Vec2> PointReaching(SceneObject& object);

  // The control that was pressed last, until a press lands elsewhere.
  Ref<Selectable> selected() const { return _selected; }
  void Select(Ref<Selectable> control);

  void Dispatch();

 private:
  struct Pointer {
    PointerEvent event;
    Ref<SceneObject> hovered{}, pressed{}, dragged{};
  };

  void Handle(const InputEvent& input);
  Pointer& PointerOf(const InputEvent& input);
  void Press(Pointer& pointer);
  void Move(Pointer& pointer);
  void Release(Pointer& pointer);
  void Cancel(Pointer& pointer);
  void Hover(Pointer& pointer, Ref<SceneObject> target);
  void TurnWheel(const InputEvent& input);
  void Type(const InputEvent& input);

  std::vector<Pointer> _pointers;
  Ref<Selectable> _selected;
};
