#pragma once

#include "engine/scene/component.h"

// On the player's base. Its life grows with the player's collection, and its fall loses the battle.
class PlayerController final : public Component {
 public:
  void HandleOnDeath();

  void Created() override;
};
