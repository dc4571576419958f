#pragma once

#include "battle/units/unit_attack_model.h"
#include "battle/units/unit_life_component.h"

// Healing: the leftmost wounded unit in range, or else the healer itself, and never a base camp. It is the
// layer of the range box that keeps the other side out.
class UnitHealModel final : public IUnitAttackController {
 public:
  UnitHealModel(SceneObject& unit, Template hit_effect)
      : self(unit), selfLife(unit.Get<UnitLifeComponent>()), effect(std::move(hit_effect)) {}

  void SetTargetIfNeeded(SceneObject& targetCandidate) override;
  void removeTargetIfNeeded(SceneObject& leaving) override;
  bool EnableAttack() const override;
  void Attack(float attack, float magickAttack, float dicreaseToughness,
              std::span<const SpecialUnitAttackData> specialAttackData) override;

 private:
  Ref<SceneObject> self, target;
  Ref<UnitLifeComponent> selfLife;
  Template effect;
};
