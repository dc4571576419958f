/*
 * Tells clicks from long presses with a timer routine: pointer down starts it, and pointer up
 * stops it and clicks only if it has not run out.
 */
#include "ui/widgets/ext_button.h"

namespace {

constexpr float LONG_PRESS_SECONDS = 1;

}  // namespace

void ExtButton::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  _wait.Stop();
  isLongPressed = false;
  _wait = StartRoutine(WaitForLongPress());
}

void ExtButton::OnPointerUp(const PointerEvent& event) {
  Selectable::OnPointerUp(event);
  _wait.Stop();
  if (!isLongPressed && !event.dragging) Press();
}

void ExtButton::OnSubmit() {
  Press();
  if (CanBePressed()) FlashPressed();
}

void ExtButton::Press() {
  if (CanBePressed()) onClick();
}

Routine ExtButton::WaitForLongPress() {
  co_await Seconds(LONG_PRESS_SECONDS);
  // Set before the check, so a full hold gives no click even when the button cannot be pressed.
  isLongPressed = true;
  if (CanBePressed()) onLongPressed();
}
