/*
 * Passes a hit to the target's receiver and shows the effect at the receiver's position; without a
 * receiver, neither happens.
 */
#include "battle/units/unit_attack_model.h"

#include "battle/battlefield.h"

bool Strike(SceneObject& target, float attack, float magicAttack, std::span<const SpecialUnitAttackData> data,
            const Template& effect) {
  const auto receiver = target.Get<IUnitAttackModelEventReceiver>();
  if (!receiver) return false;
  receiver->OnChangeLife(attack, magicAttack, data);
  Battlefield::instance()->ShowEffect(effect, receiver->position());
  return true;
}
