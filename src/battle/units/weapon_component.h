#pragma once

#include <vector>

#include "battle/units/unit_attack_controller.h"

// A projectile in flight, with its archer's numbers as they were at the shot. Of the living units that it
// touches in a frame it hits the first in its path, once, and is gone.
class WeaponComponent final : public Component {
 public:
  float attack = 0;
  float magicAttack = 0;
  Template effect;
  SEData se = SEData::None;
  std::vector<SpecialUnitAttackData> data;
  UnitAttackController::AttackParameterSkillData skill;

  void SetTargetIfNeeded(SceneObject& candidate);
  void RemoveTargetIfNeeded(SceneObject& leaving);

  void Created() override;
  void ContactBegan(SceneObject& other) override { SetTargetIfNeeded(other); }
  void ContactStayed(SceneObject& other) override { SetTargetIfNeeded(other); }
  void ContactEnded(SceneObject& other) override { RemoveTargetIfNeeded(other); }
  void LateFrame() override;

 private:
  // Points back along the flight: the larger `x * mul`, the sooner a unit is reached.
  int mul = -1;
  Ref<SceneObject> target;
};
