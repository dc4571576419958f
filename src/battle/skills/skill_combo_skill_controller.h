#pragma once

#include "battle/skills/unit_skill_controller.h"

// Goes on where `CoinSkillType` ends.
enum class SkillComboSkillType { AttackBonusValue = 9, AddSkillComboNum = 11 };

// A skill that feeds the chain: it makes each step worth more until its unit dies, or counts as extra steps.
// Unlike the other kinds it keeps running, and so keeps the chain alive, after its unit's death.
class SkillComboSkillController final : public IUnitSkillController {
 public:
  SkillComboSkillType effectType = SkillComboSkillType::AttackBonusValue;

  void StartSkill() override;
};
