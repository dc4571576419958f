#pragma once

#include <vector>

#include "battle/units/unit_attack_model.h"
#include "battle/units/unit_life_component.h"

// Area attack: once a living target is within the start range, everything in the range box takes the full
// hit.
class UnitRangeAttackModel final : public IUnitAttackController {
 public:
  UnitRangeAttackModel(float start_range, SceneObject& unit, Template hit_effect)
      : startRange(start_range), self(unit), effect(std::move(hit_effect)) {}

  void SetTargetIfNeeded(SceneObject& targetCandidate) override;
  void removeTargetIfNeeded(SceneObject& leaving) override;
  bool EnableAttack() const override;
  void Attack(float attack, float magickAttack, float dicreaseToughness,
              std::span<const SpecialUnitAttackData> specialAttackData) override;

 private:
  struct Target {
    Ref<SceneObject> object;
    Ref<UnitLifeComponent> life;
  };

  float startRange;
  Ref<SceneObject> self;
  Template effect;
  std::vector<Target> targetList;
};
