#pragma once

#include "battle/units/unit_attack_model.h"

// Archery: the target, the leftmost body in range, only says when to shoot. The projectile finds its own
// victim.
class UnitArcherModel final : public IUnitAttackController {
 public:
  void SetTargetIfNeeded(SceneObject& targetCandidate) override {
    if (!target || LaneX(*target) > LaneX(targetCandidate)) target = targetCandidate;
  }

  void removeTargetIfNeeded(SceneObject& leaving) override {
    if (target.get() == &leaving) target = nullptr;
  }

  bool EnableAttack() const override { return static_cast<bool>(target); }
  void Attack(float, float, float, std::span<const SpecialUnitAttackData>) override {}

 private:
  Ref<SceneObject> target;
};
