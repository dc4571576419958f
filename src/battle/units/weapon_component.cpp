#include "battle/units/weapon_component.h"

#include "app/base/sound_manager.h"
#include "battle/units/unit_life_component.h"
#include "battle/units/unit_sound_channels.h"

void WeaponComponent::SetTargetIfNeeded(SceneObject& candidate) {
  if (!target) target = candidate;
  if (!IsLiving(candidate.Get<UnitLifeComponent>())) return;
  if (!IsLiving(target->Get<UnitLifeComponent>()) || LaneX(candidate) * mul >= LaneX(*target) * mul) {
    target = candidate;
  }
}

void WeaponComponent::RemoveTargetIfNeeded(SceneObject& leaving) {
  // A fast game fits several physics steps into a frame, enough to enter a body and leave it again before the
  // hit is dealt. That must not be a miss.
  if (target.get() == &leaving && !IsLiving(leaving.Get<UnitLifeComponent>())) target = nullptr;
}

void WeaponComponent::Created() { mul = object().layer.find("Enemy") != std::string::npos ? 1 : -1; }

void WeaponComponent::LateFrame() {
  if (!target) return;
  const auto hit = UnitAttackController::WithSkills({attack, magicAttack}, skill);
  if (!Strike(*target, hit.attack, hit.magicAttack, data, effect)) return;
  SoundManager::instance()->PlaySE(se, sound_channel::HIT);
  target = nullptr;
  object().Destroy();
}
