#pragma once

#include "engine/canvas/selectable.h"
#include "engine/core/event.h"

// A value in a range, set by pressing or dragging along a horizontal track. One that is not interactable
// serves as a gauge.
class Slider final : public Selectable, public IDragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  // The slider moves their horizontal anchors: the fill spans its parent from the left up to the value, and
  // the handle stands at the value in its parent, which is the track. Either may be none.
  Ref<SceneObject> fill, handle;
  // Raised by every change, also one made from code.
  Event<float> onValueChanged;
  // The player has let go of the slider.
  Event<> onReleased;

  float value() const { return _value; }
  void set_value(float value);
  // From 0 at `minValue` to 1 at `maxValue`.
  float normalizedValue() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void Enabled() override { ShowValue(); }
  void Started() override { ShowValue(); }

 private:
  void ShowValue();

  float _value = 0;
};
