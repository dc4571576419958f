#pragma once

#include "battle/units/unit_attack_model.h"
#include "battle/units/unit_life_component.h"

// Melee: one blow at the nearest living target, and the only kind that wears toughness down.
class UnitSingleAttackModel final : public IUnitAttackController {
 public:
  UnitSingleAttackModel(SceneObject& unit, Template hit_effect) : self(unit), effect(std::move(hit_effect)) {}

  void SetTargetIfNeeded(SceneObject& targetCandidate) override;
  void removeTargetIfNeeded(SceneObject& leaving) override;
  bool EnableAttack() const override { return target && IsLiving(targetLife); }
  void Attack(float attack, float magickAttack, float dicreaseToughness,
              std::span<const SpecialUnitAttackData> specialAttackData) override;

 private:
  Ref<SceneObject> self, target;
  Ref<UnitLifeComponent> targetLife;
  Template effect;
};
