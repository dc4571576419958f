/*
 * Keeps a list of the targets reported to it and strikes them all in one attack; the start range
 * decides only whether an attack may begin. The dead may linger in the list until an attack clears
 * them, so `EnableAttack` checks for life itself.
 */
#include "battle/units/unit_range_attack_model.h"

#include <algorithm>

void UnitRangeAttackModel::SetTargetIfNeeded(SceneObject& targetCandidate) {
  const auto is_candidate = [&](const Target& target) {
    return target.object.life() == targetCandidate.life();
  };
  // A body reported twice is listed once, or it would take two hits from one attack.
  if (std::ranges::any_of(targetList, is_candidate)) return;
  if (auto life = targetCandidate.Get<UnitLifeComponent>(); IsLiving(life)) {
    targetList.push_back({targetCandidate, std::move(life)});
  }
}

void UnitRangeAttackModel::removeTargetIfNeeded(SceneObject& leaving) {
  std::erase_if(targetList, [&](const Target& target) { return target.object.get() == &leaving; });
}

bool UnitRangeAttackModel::EnableAttack() const {
  return std::ranges::any_of(targetList, [&](const Target& target) {
    return IsLiving(target.life) && Distance(*self, *target.object) <= startRange;
  });
}

void UnitRangeAttackModel::Attack(float attack, float magickAttack, float /*dicreaseToughness*/,
                                  std::span<const SpecialUnitAttackData> specialAttackData) {
  for (const Target& target : targetList) {
    if (target.object) Strike(*target.object, attack, magickAttack, specialAttackData, effect);
  }
  // Cleared after the loop, because erasing inside it would upset the iteration.
  std::erase_if(targetList, [](const Target& target) { return !IsLiving(target.life); });
}
