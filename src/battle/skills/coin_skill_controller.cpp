/*
 * Applies a coin skill to the battle's purse and takes back on the unit's death what must not
 * outlast it. A gift of coins stays, and a discount changes nothing here: other code can recognise
 * it through `IsCostDown`.
 */
#include "battle/skills/coin_skill_controller.h"

#include "battle/battlefield.h"
#include "battle/coin_data.h"

bool CoinSkillController::IsCostDown(const IUnitSkillController& skill) {
  const auto* coin_skill = dynamic_cast<const CoinSkillController*>(&skill);
  return coin_skill != nullptr && coin_skill->skillType == CoinSkillType::CostDown;
}

void CoinSkillController::StartSkill(bool join) {
  hasStarted = true;
  const auto battlefield = Battlefield::instance();
  if (!battlefield) return;
  if (join) JoinRunningSkills();

  const Ref<CoinData> purse = battlefield->coin;
  if (skillType == CoinSkillType::AddCoin) purse->coin.set_value(purse->coin.value() + value);
  if (skillType == CoinSkillType::IncomeSpeedUp) purse->skillCoinDelta += value;
  WhenUnitDies([this, purse] {
    LeaveRunningSkills();
    // Subtracts just what was added, so several income skills can overlap and end in any order.
    if (skillType == CoinSkillType::IncomeSpeedUp) purse->skillCoinDelta -= value;
  });
}
