/*
 * Holds one wounded candidate at a time and spends the strike on it, or on the healer when none is
 * held, then forgets it so that the next choice starts afresh.
 */
#include "battle/units/unit_heal_model.h"

#include "battle/units/unit_layers.h"

void UnitHealModel::SetTargetIfNeeded(SceneObject& targetCandidate) {
  // A tie keeps the current target; a candidate must be strictly further left to go on to the
  // checks below.
  if (target && LaneX(*target) <= LaneX(targetCandidate)) return;
  if (&targetCandidate == self.get() || targetCandidate.tag == tags::BASE_CAMP) return;
  const auto life = targetCandidate.Get<UnitLifeComponent>();
  if (IsLiving(life) && life->GetLife() != life->maxLife) target = targetCandidate;
}

void UnitHealModel::removeTargetIfNeeded(SceneObject& leaving) {
  if (target.get() == &leaving) target = nullptr;
}

bool UnitHealModel::EnableAttack() const {
  return target || (selfLife && selfLife->GetLife() != selfLife->maxLife);
}

void UnitHealModel::Attack(float attack, float magickAttack, float /*dicreaseToughness*/,
                           std::span<const SpecialUnitAttackData> specialAttackData) {
  Strike(target ? *target : *self, attack, magickAttack, specialAttackData, effect);
  target = nullptr;
}
