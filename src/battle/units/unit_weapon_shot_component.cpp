/*
 * Listens to the archer's attack controller and answers each onShot with a new projectile, pushed
 * off by a force and loaded with the controller's current attack numbers.
 */
#include "battle/units/unit_weapon_shot_component.h"

#include "battle/units/unit_attack_controller.h"
#include "battle/units/weapon_component.h"
#include "engine/physics/rigid_body.h"

void UnitWeaponShotComponent::OnShot(SEData se) {
  SceneObject& projectile = Instantiate(weapon);
  projectile.Destroy(hiddenTime);
  projectile.transform().set_position(transform().position() + Vec2(0, yOffset));
  projectile.Get<RigidBody>()->AddForce(shotForce);

  // A template that already carries the component keeps its one; a second would deal a hit of its
  // own.
  const auto own = projectile.Get<WeaponComponent>();
  WeaponComponent& shot = own ? *own : projectile.Add<WeaponComponent>();
  shot.attack = uac->attack;
  shot.magicAttack = uac->magicAttack;
  shot.effect = uac->HitEffect;
  shot.se = se;
  shot.data = uac->specialAttackData;
  shot.skill = uac->GetTotalSkillParam();
}

void UnitWeaponShotComponent::Created() {
  uac = object().Get<UnitAttackController>();
  uac->onShot.Subscribe(*this, &UnitWeaponShotComponent::OnShot);
}
