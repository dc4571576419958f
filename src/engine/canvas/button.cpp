/*
 * Raises `onClick` on a click or submit, if pressing is allowed.
 */
#include "engine/canvas/button.h"

void Button::OnPointerClick(const PointerEvent&) {
  if (CanBePressed()) onClick();
}

void Button::OnSubmit() {
  if (!CanBePressed()) return;
  FlashPressed();
  onClick();
}
