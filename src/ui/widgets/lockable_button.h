#pragma once

#include "engine/canvas/button.h"

// Gives the button on its object the three looks of a tab.
class LockableButton final : public Component {
 public:
  enum class State { Selected, NotSelected, Locked };

  Sprite selected, notSelected, locked;
  // Shown over a locked button. May be none.
  Ref<SceneObject> spriteOnLock;

  State state() const { return _state; }
  void SetState(State state);

 private:
  State _state = State::Selected;
};
