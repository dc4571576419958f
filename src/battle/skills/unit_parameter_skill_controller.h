#pragma once

#include <memory>
#include <vector>

#include "battle/enemy/enemy_deck_data.h"
#include "battle/skills/unit_parameter_calcurator.h"
#include "battle/skills/unit_skill_controller.h"
#include "data/unit_type.h"
#include "engine/scene/template.h"

// A skill, or a piece of equipment, that changes one stat of the units it aims at. It writes nothing into
// them: they ask the `SkillManager` whenever they need the stat, so it also reaches units that come later.
// It ends early when its own unit dies.
class UnitParameterSkillController final : public IUnitSkillController {
 public:
  TargetType target = TargetType::PlayerAll;
  UnitType targetUnit{};
  ParameterType parameterType = ParameterType::Attack;
  CalculationType calculationType = CalculationType::Mul;
  // Worn by each unit that it applies to. May be none.
  Template effect;

  // Puts a piece of the player's equipment on `holder` as a skill that never runs out, for the caller to add
  // to the manager's `equipments`. Coin equipment takes effect at once.
  static std::shared_ptr<IUnitSkillController> AddComponent(SceneObject& holder, const MstEquipment& mst,
                                                            int num);
  // The same for an opponent, whose coin equipment has no effect.
  static std::shared_ptr<IUnitSkillController> AddEnemyEquipment(SceneObject& holder,
                                                                 const EnemyDeckData::EquipmentData& entry);

  // A skill aimed at its own unit applies to it whatever `targetUnit` says.
  bool AppliesTo(const UnitBaseController& unit) const;
  // Leaves `total` alone unless `type` is this skill's stat.
  void AddTo(Value2& total, ParameterType type) const;

  void StartSkill() override;
  void StartEffect(SceneObject& unit);
  std::vector<Ref<SceneObject>> FilterTargetUnits(TargetType side, UnitType flags) const;
  // From now on the skill outlasts its unit's death.
  void IgnoreDeath();

 private:
  void HandleSkill();
};
