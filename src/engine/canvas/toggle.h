#pragma once

#include "engine/canvas/selectable.h"
#include "engine/core/event.h"

class Toggle;

// Ties together the toggles below its object, or those that name it, so that at most one is on.
class ToggleGroup final : public Component {
 public:
  // Whether the player may switch off the one that is on.
  bool allowSwitchOff = false;

 private:
  friend class Toggle;

  Ref<Toggle> _chosen;
};

// A control that each click switches on or off.
class Toggle final : public Selectable {
 public:
  // Objects that are switched on only while the toggle is on, and off. Either may be none.
  Ref<SceneObject> onMark, offMark;
  // When none, the nearest group above, if there is one.
  Ref<ToggleGroup> group;
  // Raised by every change, also one made from code.
  Event<bool> onValueChanged;
  // The player has switched it.
  Event<> onClick;

  bool isOn() const { return _isOn; }
  void set_isOn(bool on);

  void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
  void OnSubmit() override;
  void Enabled() override { ShowValue(); }
  void Started() override { ShowValue(); }

 private:
  Ref<ToggleGroup> FindGroup() const { return group ? group : object().GetInParent<ToggleGroup>(); }
  void ShowValue();

  bool _isOn = false;
};
