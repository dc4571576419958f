/*
 * Keeps a value within its limits and shows it through the anchors of fill and handle. Presses and
 * drags turn the pointer's place on the track into a value for set_value, which raises its event
 * only on a change.
 */
#include "engine/canvas/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

void SpanHorizontally(Transform& part, float from, float to) {
  part.SetAnchors({from, part.anchorMin().y}, {to, part.anchorMax().y});
}

}  // namespace

void Slider::set_value(float value) {
  // The limits are applied after rounding. Should minValue exceed maxValue, minValue wins, where
  // std::clamp would be undefined.
  value = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
  const bool changed = std::exchange(_value, value) != value;
  // Shown even when the value is unchanged, as the limits may have moved.
  ShowValue();
  if (changed) onValueChanged(value);
}

float Slider::normalizedValue() const {
  return maxValue > minValue ? std::clamp((_value - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0;
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnPointerUp(const PointerEvent& event) {
  Selectable::OnPointerUp(event);
  if (CanBePressed()) onReleased();
}

void Slider::OnDrag(const PointerEvent& event) {
  const SceneObject& track = handle ? *handle->parent() : object();
  const Rect& rect = track.transform().rect();
  if (!CanBePressed() || rect.width() <= 0) return;
  // On a track 200 wide with limits 0 and 10, a pointer 50 from the left gives 2.5.
  set_value(Lerp(minValue, maxValue, (event.PointIn(track).x - rect.min.x) / rect.width()));
}

void Slider::ShowValue() {
  if (fill) SpanHorizontally(fill->transform(), 0, normalizedValue());
  if (handle) SpanHorizontally(handle->transform(), normalizedValue(), normalizedValue());
}
