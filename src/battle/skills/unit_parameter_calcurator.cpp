#include "battle/skills/unit_parameter_calcurator.h"

#include "battle/skills/unit_parameter_skill_controller.h"
#include "data/rows/equipment_rows.h"

std::vector<Ref<UnitParameterSkillController>> UnitParameterCalcurator::FilterSkills(
    const UnitBaseController& c, std::span<const std::shared_ptr<IUnitSkillController>> skills) {
  std::vector<Ref<UnitParameterSkillController>> kept;
  for (const auto& any : skills) {
    const Ref skill = dynamic_cast<UnitParameterSkillController*>(any.get());
    if (skill && skill->AppliesTo(c)) kept.push_back(skill);
  }
  return kept;
}

Value2 UnitParameterCalcurator::GetParameterValue(const UnitBaseController& c,
                                                  std::span<const Ref<UnitParameterSkillController>> skills,
                                                  ParameterType type, bool hasFilter) {
  Value2 total;
  for (const auto& skill : skills) {
    if (hasFilter || skill->AppliesTo(c)) skill->AddTo(total, type);
  }
  return total;
}

float UnitParameterCalcurator::CalcurateParam(const MstEquipment& mst, int num) { return mst.ValueWith(num); }
