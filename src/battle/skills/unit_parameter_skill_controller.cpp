/*
 * Turns equipment rows into skills that do not run out, and runs the parameter skills that units
 * use. No unit's numbers change here: a started skill joins the manager's list, `AppliesTo` says
 * whether it bears on a unit, and `AddTo` puts its share into a total that starts at a factor of 1
 * and an addend of 0. `StartSkill` hangs the effect only on the units that stand on the field at
 * that moment.
 */
#include "battle/skills/unit_parameter_skill_controller.h"

#include <stdexcept>

#include "battle/skills/coin_skill_controller.h"
#include "battle/skills/skill_effect_life_time_controller.h"
#include "battle/spawn_unit_manager.h"
#include "battle/units/unit_base_controller.h"
#include "data/rows/equipment_rows.h"
#include "progression/equipment/equipment_model.h"

namespace {

// In seconds, some 68 years, so no battle lasts long enough to use it up.
constexpr float NEVER_ENDING = 2147483648.0f;

template <class Skill>
Skill& AddNeverEnding(SceneObject& holder, float value) {
  Skill& skill = holder.Add<Skill>();
  // Both are written here because `Created` copies `effectTime` into `maxEffectTime`, and if it
  // runs inside `Add` it sees only the 0 from before.
  skill.effectTime = skill.maxEffectTime = NEVER_ENDING;
  skill.value = value;
  return skill;
}

std::shared_ptr<IUnitSkillController> AddParameterEquipment(SceneObject& holder, const MstEquipment& mst,
                                                            int num, TargetType side) {
  const float value = UnitParameterCalcurator::CalcurateParam(mst, num);
  auto& skill = AddNeverEnding<UnitParameterSkillController>(holder, value);
  skill.target = side;
  skill.targetUnit = static_cast<UnitType>(mst.effect_target_type);
  skill.parameterType = static_cast<ParameterType>(mst.effect_type);
  skill.calculationType = static_cast<CalculationType>(mst.calcuration_type);
  return Share(skill);
}

}  // namespace

std::shared_ptr<IUnitSkillController> UnitParameterSkillController::AddComponent(SceneObject& holder,
                                                                                 const MstEquipment& mst,
                                                                                 int num) {
  if (mst.skill_type == 0) return AddParameterEquipment(holder, mst, num, TargetType::PlayerAll);
  // Copies owned do not count for coin equipment: `num` is left out and the row's value goes in as
  // it is.
  auto& skill = AddNeverEnding<CoinSkillController>(holder, mst.value);
  skill.skillType = static_cast<CoinSkillType>(mst.effect_type);
  skill.StartSkill(false);
  return Share(skill);
}

std::shared_ptr<IUnitSkillController> UnitParameterSkillController::AddEnemyEquipment(
    SceneObject& holder, const EnemyDeckData::EquipmentData& entry) {
  const MstEquipment* mst = EquipmentModel::GetCachedMstEquipment(entry.id);
  // An id without a row ends the set-up here, before anything is added to `holder` for it.
  if (mst == nullptr)
    throw std::runtime_error("the opponent's deck has an equipment entry with no equipment");
  return AddParameterEquipment(holder, *mst, entry.num, TargetType::EnemyAll);
}

bool UnitParameterSkillController::AppliesTo(const UnitBaseController& unit) const {
  // Compares life tokens, not objects, so the test still works when the skill's own unit is gone.
  if (target == TargetType::Myself) return unitInstanceID == unit.object().life();
  // Sides are absolute, not seen from the skill's owner. For `EnemyAll` the left side is false,
  // which matches a unit whose `isPlayer` is false.
  return (target == TargetType::PlayerAll) == unit.isPlayer && unit.IsAnyOf(targetUnit);
}

void UnitParameterSkillController::AddTo(Value2& total, ParameterType type) const {
  // Factors of 0.2 and 0.2 and an addend of 5 take a fresh total to 1.4 and 5, and `Apply` then
  // makes 145 of a base of 100.
  if (type == parameterType) (calculationType == CalculationType::Mul ? total.v1 : total.v2) += value;
}

void UnitParameterSkillController::StartSkill() {
  hasStarted = true;
  JoinRunningSkills();
  WhenUnitDies([this] { LeaveRunningSkills(); });
  HandleSkill();
}

void UnitParameterSkillController::StartEffect(SceneObject& unit) {
  if (!effect) return;
  SceneObject& worn = Instantiate(effect, unit);
  worn.transform().set_localPosition(Vec2(0.0f));
  if (const auto life_time = worn.Get<SkillEffectLifeTimeController>()) life_time->SetSkillController(*this);
}

std::vector<Ref<SceneObject>> UnitParameterSkillController::FilterTargetUnits(TargetType side,
                                                                              UnitType flags) const {
  // The skill's own object stands for every side but the two below, which replace it with a copy
  // of that side's list.
  std::vector<Ref<SceneObject>> units{object()};
  if (side == TargetType::PlayerAll) units = SpawnUnitManager::instance()->playerUnits.items();
  if (side == TargetType::EnemyAll) units = SpawnUnitManager::instance()->enemyUnits.items();
  std::erase_if(units,
                [&](const auto& unit) { return !unit->template Get<UnitBaseController>()->IsAnyOf(flags); });
  return units;
}

void UnitParameterSkillController::IgnoreDeath() {
  // Has to come after `StartSkill`, which makes the subscription; before that there is nothing to
  // cancel. Unlike `WhenUnitDies`, it needs a unit on the object.
  object().Get<UnitBaseController>()->onDeath.Unsubscribe(*this);
}

void UnitParameterSkillController::HandleSkill() {
  for (const Ref<SceneObject>& unit : FilterTargetUnits(target, targetUnit)) StartEffect(*unit);
}
