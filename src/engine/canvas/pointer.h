#pragma once

#include "engine/core/geometry.h"

class Camera;
class SceneObject;

// One finger, or the mouse, as a control hears of it. Positions are screen points.
struct PointerEvent {
  int finger = 0;
  Vec2 position{0.0f};
  Vec2 pressPosition{0.0f};
  // The press has become a drag or was called off, so its release is no click.
  bool dragging = false;

  // The pointer in an object's own space.
  Vec2 PointIn(const SceneObject& object) const;
};

// For a component that answers to presses. A touch goes to the nearest object that has one, from the graphic
// that was hit upwards, and there to every such component.
class IPointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Ends every press, wherever the pointer is by then. It comes early when a drag takes the press away.
  virtual void OnPointerUp(const PointerEvent&) {}
  // Follows the release of a press that ends on the object where it began and was no drag.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~IPointerHandler() = default;
};

// For a component that takes over a press on or below its object once the pointer has moved a little.
class IDragHandler {
 public:
  // A press that may yet become a drag.
  virtual void OnDragPossible(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~IDragHandler() = default;
};

// For a component that takes the wheel while the pointer is on or below its object.
class IWheelHandler {
 public:
  virtual void OnWheel(float notches) = 0;

 protected:
  ~IWheelHandler() = default;
};

// For a component that narrows where its object, and all below it, can be touched.
class IHitFilter {
 public:
  virtual bool IsRaycastLocationValid(Vec2 screen_point, const Camera& camera) = 0;

 protected:
  ~IHitFilter() = default;
};
