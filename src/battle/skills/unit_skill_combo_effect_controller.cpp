/*
 * Borrows one particle from the battlefield's pool when a skill chain begins and gives it back
 * when the chain ends.
 */
#include "battle/skills/unit_skill_combo_effect_controller.h"

#include <utility>

#include "battle/battlefield.h"
#include "battle/skills/skill_manager.h"

void UnitSkillComboEffectController::Created() {
  SkillManager::instance()->inSkillCombo.Subscribe(*this, [this](bool on) { FollowChain(on); });
}

void UnitSkillComboEffectController::FollowChain(bool on) {
  SkillComboEffectPool& pool = Battlefield::instance()->skillComboEffectPool;
  // `particle` doubles as the state, so a repeated signal neither rents a second one nor returns
  // one twice.
  if (on && !particle) {
    particle = pool.Rent();
    particle->SetParent(object());
    particle->transform().set_localPosition(startPos);
  } else if (!on && particle) {
    pool.Return(*std::exchange(particle, nullptr));
  }
}
