#pragma once

#include "engine/scene/component.h"

// The unit of a mana card: it raises the player's income and leaves the field at once.
class ManaUnitController final : public Component {
 public:
  // Coins a second.
  float coinDelta = 200;

  void Started() override;
};
