/*
 * Holds one target, which a living candidate replaces by being nearer or once the held one is
 * dead. A target that survives the blow also loses toughness.
 */
#include "battle/units/unit_single_attack_model.h"

#include "battle/units/unit_toughness_component.h"

void UnitSingleAttackModel::SetTargetIfNeeded(SceneObject& targetCandidate) {
  if (EnableAttack() && Distance(*self, *target) <= Distance(*self, targetCandidate)) return;
  auto life = targetCandidate.Get<UnitLifeComponent>();
  // With no target held, even a lifeless candidate is taken, but `EnableAttack` stays false and
  // the next living one replaces it.
  if (target && !IsLiving(life)) return;
  target = targetCandidate;
  targetLife = std::move(life);
}

void UnitSingleAttackModel::removeTargetIfNeeded(SceneObject& leaving) {
  if (target.get() == &leaving) target = nullptr;
}

void UnitSingleAttackModel::Attack(float attack, float magickAttack, float dicreaseToughness,
                                   std::span<const SpecialUnitAttackData> specialAttackData) {
  if (!target || !Strike(*target, attack, magickAttack, specialAttackData, effect)) return;
  if (!IsLiving(targetLife)) {
    target = nullptr;
  } else if (const auto meter = target->Get<UnitToughnessComponent>()) {
    // Taking 15 from a toughness of 10 passes -5 to the setter, which starts a knock-back below 0.
    meter->set_toughness(meter->toughness() - dicreaseToughness);
  }
}
