#pragma once

#include "engine/canvas/selectable.h"
#include "engine/core/event.h"

// A control that is clicked by a press that begins and ends on it.
class Button : public Selectable {
 public:
  // Raising it from code ignores whether the button can be pressed.
  Event<> onClick;

  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;
};
