#pragma once

#include "app/base/sound_ids.h"
#include "engine/scene/template.h"

class UnitAttackController;

// An archer's bow: launches a projectile at each hit of its attack cycle. From then on the projectile owes
// the archer nothing, and still lands after its death.
class UnitWeaponShotComponent final : public Component {
 public:
  // With a `RigidBody` and a collider.
  Template weapon;
  // How long a projectile that hits nothing lasts, in game time.
  float hiddenTime = 1;
  float yOffset = 1;
  Vec2 shotForce{1000.0f, 100.0f};

  void OnShot(SEData se);

  void Created() override;

 private:
  Ref<UnitAttackController> uac;
};
