#pragma once

#include <optional>

#include "engine/canvas/layout.h"
#include "engine/canvas/pointer.h"
#include "engine/core/event.h"

class Scrollbar;

// Moves a content object inside a viewport, by drag, inertia and wheel, in real time. Its whole rectangle
// takes touches. Content smaller than the viewport rests at its start, the top left; content that shrinks or
// is moved out of bounds from code is pulled back at the end of the frame.
class ScrollView final : public Layout, public IDragHandler, public IWheelHandler {
 public:
  enum class Direction { Vertical, Horizontal, Both };

  // The content is a child of the viewport. Without both the view does nothing.
  Ref<SceneObject> viewport, content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  // Whether a drag may pull the content past its ends, to spring back on release.
  bool elastic = true;
  // In units to a notch.
  float wheelStep = 80;
  // Follows the vertical axis if that scrolls, and is switched off while the content fits. May be none.
  Ref<Scrollbar> scrollbar;
  // Raised with the normalised position at the end of a frame in which the content moved or changed its size.
  Event<Vec2> onValueChanged;

  // Adds a scroll view to `object`, with a clipping child "Viewport" that fills it and in that a "Content".
  // The content hangs from the top left and spans the viewport on the axis that does not scroll.
  static ScrollView& AddTo(SceneObject& object, Direction direction);

  // Horizontally 0 is the left end; vertically 1 is the top. Setting lays out first, and ends any coasting.
  Vec2 normalizedPosition() const;
  void set_normalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void set_horizontalNormalizedPosition(float position) { JumpTo(0, position); }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void set_verticalNormalizedPosition(float position) { JumpTo(1, 1 - position); }

  // How far the view has gone right and down from the start, and how far it can.
  Vec2 offset() const;
  Vec2 range() const;
  // Whether it is being dragged, coasts or springs back.
  bool moving() const { return _finger || _springing || _velocity != Vec2(0.0f); }
  void StopMovement() { _velocity = Vec2(0.0f); }

  void OnDragPossible(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;
  void LateFrame() override;
  void Disabled() override;

 private:
  bool Settle() override;

  bool complete() const { return viewport && content; }
  Rect ContentRect() const;
  Vec2 Clamped(Vec2 wanted) const;
  // Only along the axes that scroll.
  void MoveTo(Vec2 wanted);
  void JumpTo(int axis, float fraction);
  void MeasureSpeed(float seconds);
  void SpringBack(float seconds);
  void Coast(float seconds);

  std::optional<int> _finger;
  Vec2 _grabOffset{0.0f}, _grabPoint{0.0f};
  Vec2 _lastOffset{0.0f};
  float _restSeconds = 0;
  Vec2 _velocity{0.0f};
  bool _springing = false;
  std::optional<Rect> _announced;
};
