/*
 * Ties a worn effect to its skill: whichever comes first, the owner's death or the skill's removal
 * from the running list, destroys the effect.
 */
#include "battle/skills/skill_effect_life_time_controller.h"

#include "battle/skills/skill_manager.h"
#include "battle/skills/unit_parameter_skill_controller.h"
#include "battle/units/unit_base_controller.h"

void SkillEffectLifeTimeController::SetSkillController(UnitParameterSkillController& skill) {
  sc = skill;
  skill.object().Get<UnitBaseController>()->onDeath.Subscribe(*this, &SkillEffectLifeTimeController::End);
  SkillManager::instance()->skills.onRemove.Subscribe(*this, [this](const auto& removed) {
    if (removed.get() == sc.get()) End();
  });
}

void SkillEffectLifeTimeController::End() {
  // With the reference cleared, a later removal no longer matches and does not lead here again.
  sc = nullptr;
  object().Destroy();
}
