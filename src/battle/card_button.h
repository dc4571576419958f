#pragma once

#include "engine/canvas/button.h"

// A card of the hand, which can be pressed while the coins cover it. Cards are pooled, so one stands for many
// units in the course of a battle.
class CardButton final : public Button {
 public:
  // Its slot in the hand.
  int index = 0;
  // Its unit, which waits switched off.
  Ref<SceneObject> data;
  int cost = 0;

  // May be negative.
  int costIncludeDownCost() const { return cost - downCost; }

  void Started() override;

 private:
  int downCost = 0;
};
