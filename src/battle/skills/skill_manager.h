#pragma once

#include <memory>
#include <vector>

#include "app/base/singleton_component.h"
#include "battle/skills/unit_parameter_calcurator.h"
#include "battle/skills/unit_skill_controller.h"
#include "engine/core/observable.h"

// Shares its skills, because a chain skill runs out its time after its unit is gone.
using SkillList = ObservableList<std::shared_ptr<IUnitSkillController>>;

// Every skill that is in force in the battle, and the chain. Each unit that starts its skills while others
// still run is one more step of the chain; from the second step on, a step lengthens all running skills and
// enemies take more damage. The chain breaks when the last skill ends.
class SkillManager final : public SingletonComponent<SkillManager> {
 public:
  // Counted down in game time.
  SkillList skills;
  // In force for the whole battle, and no part of the chain.
  SkillList equipments;

  // What one step of the chain adds: seconds, and a share of the damage.
  float addTime = 5;
  float addAttackPercentage = 0.02f;
  Observable<int> totalAddCountInSkillCombo;
  Observable<bool> inSkillCombo;

  // Scales the chain's share of the damage. It reads as 1 until it is set to something positive.
  float skillAttackBonusValue() const { return _skillAttackBonusValue > 0 ? _skillAttackBonusValue : 1; }
  void set_skillAttackBonusValue(float value) { _skillAttackBonusValue = value; }
  // The factor on all damage that the opponents take.
  float attackBonus() const;

  // The parameter skills that apply to a unit, equipment first.
  std::vector<Ref<UnitParameterSkillController>> GetSkills(const UnitBaseController& unit) const;
  // What those make of one stat, without building the list.
  Value2 GetParameterValue(const UnitBaseController& unit, ParameterType type) const;

  // Raises the count only: it takes the start of a skill to turn the chain on or to lengthen anything.
  void AddChainSteps(int steps);
  // Ends every running skill.
  void EndAll();

  void Created() override;
  void Frame() override;

 private:
  void CountChainStep(const std::shared_ptr<IUnitSkillController>& skill);
  void BreakChain();
  // The steps of the chain since the last countdown, one for each unit whose skills started.
  int addCountInDeltaTime() const { return static_cast<int>(addUnitInstanceIdPerFrame.size()); }

  float _skillAttackBonusValue = 0;
  // The units whose skills have started since the last countdown.
  std::vector<LifeToken> addUnitInstanceIdPerFrame;
  std::vector<std::shared_ptr<IUnitSkillController>> delList;
};
