/*
 * Keeps an on/off state and shows it through two marks; a toggle that goes on switches off the one
 * its group had chosen.
 */
#include "engine/canvas/toggle.h"

#include <utility>

void Toggle::set_isOn(bool on) {
  if (std::exchange(_isOn, on) == on) return;
  ShowValue();
  if (const Ref<ToggleGroup> peers = FindGroup(); peers && on) {
    // The nested call passes false, so it leaves the group's new choice alone.
    const Ref<Toggle> previous = std::exchange(peers->_chosen, this);
    if (previous && previous.get() != this) previous->set_isOn(false);
  }
  onValueChanged(on);
}

void Toggle::OnSubmit() {
  const Ref<ToggleGroup> peers = FindGroup();
  const bool must_stay_on = _isOn && peers && !peers->allowSwitchOff;
  if (!CanBePressed() || must_stay_on) return;
  set_isOn(!_isOn);
  onClick();
}

void Toggle::ShowValue() {
  if (onMark) onMark->SetActive(_isOn);
  if (offMark) offMark->SetActive(!_isOn);
}
