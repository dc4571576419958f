#pragma once

#include "engine/canvas/selectable.h"

class ScrollView;

// Shows which part of a scroll view's content is in sight, and moves the view when pressed or dragged. The
// view that names it as its `scrollbar` keeps it up to date.
class Scrollbar final : public Selectable, public IDragHandler {
 public:
  // Its anchors are set to span that part of its parent, which is the track.
  Ref<SceneObject> handle;

  void Follow(ScrollView& view);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  // From 0 at the track's left or bottom end to 1 at the other.
  float PlaceOnTrack(const PointerEvent& event) const;

  Ref<ScrollView> _view;
  int _axis = 1;
  float _start = 0, _length = 1;
  float _grip = 0;  // From the handle's start to where it is held.
};
