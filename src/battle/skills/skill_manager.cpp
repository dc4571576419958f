/*
 * Counts running skills down and keeps the chain that they form. Adding a skill records its unit
 * as a step; the next `Frame` turns the recorded steps into extra time and forgets them. Equipment
 * affects unit stats only and is not counted down.
 */
#include "battle/skills/skill_manager.h"

#include <algorithm>

#include "engine/core/saturate.h"

float SkillManager::attackBonus() const {
  if (!inSkillCombo.value()) return 1;
  // With the defaults, three steps give 1 * 0.02 * 3 + 1 = 1.06.
  return skillAttackBonusValue() * addAttackPercentage * totalAddCountInSkillCombo.value() + 1;
}

std::vector<Ref<UnitParameterSkillController>> SkillManager::GetSkills(const UnitBaseController& unit) const {
  auto all = equipments.items();
  all.insert(all.end(), skills.begin(), skills.end());
  return UnitParameterCalcurator::FilterSkills(unit, all);
}

Value2 SkillManager::GetParameterValue(const UnitBaseController& unit, ParameterType type) const {
  Value2 total;
  UnitParameterCalcurator::AddParameterValue(unit, equipments.items(), type, total);
  UnitParameterCalcurator::AddParameterValue(unit, skills.items(), type, total);
  return total;
}

void SkillManager::EndAll() {
  while (!skills.empty()) skills.Remove(skills.items().back());
}

void SkillManager::Created() {
  skills.onAdd.Subscribe(*this, &SkillManager::CountChainStep);
  skills.onCountChanged.Subscribe(*this, [this](int count) {
    if (count == 0) BreakChain();
  });
}

void SkillManager::Frame() {
  // Read before the list is cleared, so each step lengthens the skills once. Two units that start
  // between two frames give 10 seconds to every running skill, their own included.
  const float extension = inSkillCombo.value() ? addTime * addCountInDeltaTime() : 0;
  addUnitInstanceIdPerFrame.clear();
  delList.clear();
  for (const auto& skill : skills) {
    skill->effectTime = skill->effectTime - Clock::deltaTime() + extension;
    // Collected first and removed below, as a removal here would disturb the loop over the same
    // list.
    if (skill->effectTime < 0) delList.push_back(skill);
  }
  for (const auto& skill : delList) {
    // Before the removal, so that those who hear of it find the chain already over.
    if (skills.size() == 1) BreakChain();
    skills.Remove(skill);
  }
}

void SkillManager::CountChainStep(const std::shared_ptr<IUnitSkillController>& skill) {
  // A unit that starts several skills together is a single step.
  if (std::ranges::count(addUnitInstanceIdPerFrame, skill->unitInstanceID) > 0) return;
  addUnitInstanceIdPerFrame.push_back(skill->unitInstanceID);
  AddChainSteps(1);
  if (totalAddCountInSkillCombo.value() >= 2) inSkillCombo.set_value(true);
}

void SkillManager::AddChainSteps(int steps) {
  totalAddCountInSkillCombo.set_value(ClampToInt32(std::int64_t{totalAddCountInSkillCombo.value()} + steps));
}

void SkillManager::BreakChain() {
  inSkillCombo.set_value(false);
  totalAddCountInSkillCombo.set_value(0);
}
