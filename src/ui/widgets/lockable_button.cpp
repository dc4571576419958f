/*
 * Switches a button between its looks. The `locked` picture becomes the button's disabled sprite,
 * and only if there is a `spriteOnLock`.
 */
#include "ui/widgets/lockable_button.h"

#include "engine/canvas/image.h"

void LockableButton::SetState(State state) {
  _state = state;
  Button& button = *object().Get<Button>();
  button.interactable = state != State::Locked;
  if (spriteOnLock) spriteOnLock->SetActive(state == State::Locked);
  if (state != State::Locked) {
    button.image()->sprite = state == State::Selected ? selected : notSelected;
  } else if (spriteOnLock) {
    button.sprites.disabled = locked;
  }
}
