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

  int cost() const { return _cost; }
  // Each draw gives the card a new cost, and it shows at once whether the coins at hand pay for that.
  void set_cost(int value);
  // May be negative.
  int costIncludeDownCost() const { return _cost - downCost; }

  void Started() override;

 private:
  void FollowCoins(float coins) { interactable = coins >= costIncludeDownCost(); }

  int _cost = 0;
  int downCost = 0;
};
