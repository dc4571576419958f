/*
 * Starts a chain skill, which either adds steps to the chain at once or raises the worth of each
 * step.
 */
#include "battle/skills/skill_combo_skill_controller.h"

#include "battle/skills/skill_manager.h"
#include "engine/core/saturate.h"

void SkillComboSkillController::StartSkill() {
  hasStarted = true;
  JoinRunningSkills();
  const auto manager = SkillManager::instance();
  if (effectType == SkillComboSkillType::AddSkillComboNum)
    return manager->AddChainSteps(TruncateToInt32(value));
  // The getter reads 1 when nothing is set, so a value of 0.5 stores 1.5, and the unit's death
  // brings it back to 1.
  manager->set_skillAttackBonusValue(manager->skillAttackBonusValue() + value);
  WhenUnitDies(
      [this, manager] { manager->set_skillAttackBonusValue(manager->skillAttackBonusValue() - value); });
}
