#pragma once

#include <vector>

#include "battle/units/unit_life_component.h"
#include "data/unit_type.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

// The core of every unit and of both base camps: whose it is, what it is, and the events through which its
// other components and its skills hear what happens to it. It takes a dead unit off the field; a base camp's
// death is left to whoever ends the battle.
class UnitBaseController final : public Component {
 public:
  std::vector<UnitType> unitType;
  // From death to removal, in game time.
  float destroyTime = 1.5f;
  bool isBaseCamp = false;
  // 0 unless the unit was built from one of the player's cards.
  int unit_id = 0;
  // Read off the object's layer when the unit is first switched on.
  bool isPlayer = true;

  Event<UnitLifeComponent::DamageType, float> onDefense;
  Event<> onDeath;
  Event<float> onDamage;
  // With the healer's attack, which is negative.
  Event<float> onHeal;

  // Whether any of the unit's types shares a flag with `flags`.
  bool IsAnyOf(UnitType flags) const;
  // Takes the unit out of its side's list of the living.
  void LeaveRanks();
  void OnDeath();

  void Created() override;
};
