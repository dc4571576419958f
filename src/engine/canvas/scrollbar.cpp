/*
 * Mirrors a scroll view in the anchors of a handle, and turns presses and drags on the track into
 * the view's normalised position. Follow stores the view, axis and handle span that the pointer
 * handlers rely on, so a drag does nothing before it has run.
 */
#include "engine/canvas/scrollbar.h"

#include <algorithm>

#include "engine/canvas/scroll_view.h"

namespace {

constexpr float SHORTEST_HANDLE = 0.08f;

}  // namespace

void Scrollbar::Follow(ScrollView& view) {
  _view = view;
  _axis = view.vertical ? 1 : 0;
  const float hidden = view.range()[_axis], shown = view.viewport->transform().size()[_axis];
  object().SetActive(hidden > 0);
  if (hidden <= 0 || !handle) return;

  // With 300 units shown and 900 hidden the handle takes 300 / 1200 = 0.25 of the track.
  _length = std::max(SHORTEST_HANDLE, shown / (shown + hidden));
  _start = std::clamp(view.normalizedPosition()[_axis], 0.0f, 1.0f) * (1 - _length);
  Vec2 min(0.0f), max(1.0f);
  min[_axis] = _start;
  max[_axis] = _start + _length;
  handle->transform().SetAnchors(min, max);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (!handle) return;
  // A press beside the handle fetches it by its middle.
  _grip = PlaceOnTrack(event) - _start;
  if (_grip < 0 || _grip > _length) _grip = _length / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  if (!_view || !handle || !CanBePressed() || _length >= 1) return;
  Vec2 position = _view->normalizedPosition();
  // The handle's start can travel only 1 - _length, so that stretch is mapped to 0 to 1.
  position[_axis] = (PlaceOnTrack(event) - _grip) / (1 - _length);
  _view->set_normalizedPosition(position);
}

float Scrollbar::PlaceOnTrack(const PointerEvent& event) const {
  const SceneObject& track = *handle->parent();
  const Rect& rect = track.transform().rect();
  return (event.PointIn(track) - rect.min)[_axis] / std::max(1.0f, rect.size()[_axis]);
}
