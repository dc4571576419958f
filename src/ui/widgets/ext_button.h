#pragma once

#include "engine/canvas/selectable.h"
#include "engine/core/event.h"

// A button with a long press. Releasing it early is a click, wherever the finger is by then, unless the press
// has become a drag; holding it for a second of game time is a long press and no click.
class ExtButton final : public Selectable {
 public:
  using ButtonClickedEvent = Event<>;

  ButtonClickedEvent onClick;
  ButtonClickedEvent onLongPressed;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnSubmit() override;

 private:
  void Press();
  Routine WaitForLongPress();

  bool isLongPressed = false;
  RoutineHandle _wait;
};
