#pragma once

#include "battle/skills/unit_skill_controller.h"
#include "data/skill_types.h"

// A skill that acts on the player's coins: a gift, a higher income, or cheaper cards. Only the discount
// depends on the running time; a higher income lasts until the skill's unit dies.
class CoinSkillController final : public IUnitSkillController {
 public:
  CoinSkillType skillType = CoinSkillType::AddCoin;

  static bool IsCostDown(const IUnitSkillController& skill);

  void StartSkill() override { StartSkill(true); }
  // Equipment does not join the running skills. Outside a battle nothing happens.
  void StartSkill(bool join);
};
