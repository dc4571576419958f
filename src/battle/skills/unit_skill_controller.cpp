/*
 * Gives skills their common ground: identity and full time at creation, entry to and exit from the
 * manager's list, and a hook on the unit's death.
 */
#include "battle/skills/unit_skill_controller.h"

#include "battle/skills/skill_manager.h"
#include "battle/units/unit_base_controller.h"

void IUnitSkillController::Created() {
  unitInstanceID = object().life();
  // A later write to `effectTime` does not carry over to this.
  maxEffectTime = effectTime;
}

void IUnitSkillController::JoinRunningSkills() { SkillManager::instance()->skills.Add(Share(*this)); }

void IUnitSkillController::LeaveRunningSkills() { SkillManager::instance()->skills.Remove(Share(*this)); }

void IUnitSkillController::WhenUnitDies(std::function<void()> action) {
  if (const auto unit = object().Get<UnitBaseController>()) unit->onDeath.Subscribe(*this, std::move(action));
}
