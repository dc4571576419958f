#pragma once

#include <span>

#include "data/unit_type.h"
#include "engine/core/geometry.h"

// An attacker's factor against units that list exactly this type.
struct SpecialUnitAttackData {
  UnitType type{};
  float val = 1;
};

// What blows, heals, projectiles and spells reach on their target. An object without one is never hit.
class IUnitAttackModelEventReceiver {
 public:
  // Never below 0.
  virtual float GetLife() const = 0;
  // One hit. A negative `attack` heals.
  virtual void OnChangeLife(float attack, float magicAttack, std::span<const SpecialUnitAttackData> data) = 0;
  virtual Vec2 position() const = 0;
  virtual bool isActive() const = 0;

 protected:
  ~IUnitAttackModelEventReceiver() = default;
};
