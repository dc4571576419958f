/*
 * Picks out the skills that affect a given unit and sums what they do to one stat. Both the
 * filtering and the direct sum go through `Applying`, so they agree on which skills count. A
 * caller can keep a filtered list for several stats, or add straight from the mixed list without
 * building one.
 */
#include "battle/skills/unit_parameter_calcurator.h"

#include "battle/skills/unit_parameter_skill_controller.h"
#include "data/rows/equipment_rows.h"

namespace {

// The skill when it is a parameter skill that applies to the unit, and otherwise none.
UnitParameterSkillController* Applying(const UnitBaseController& c,
                                       const std::shared_ptr<IUnitSkillController>& any) {
  // Coin and chain skills fail this cast and are passed over, which lets callers hand in mixed
  // lists.
  auto* skill = dynamic_cast<UnitParameterSkillController*>(any.get());
  return skill != nullptr && skill->AppliesTo(c) ? skill : nullptr;
}

}  // namespace

std::vector<Ref<UnitParameterSkillController>> UnitParameterCalcurator::FilterSkills(
    const UnitBaseController& c, std::span<const std::shared_ptr<IUnitSkillController>> skills) {
  std::vector<Ref<UnitParameterSkillController>> kept;
  for (const auto& any : skills) {
    if (UnitParameterSkillController* skill = Applying(c, any)) kept.emplace_back(skill);
  }
  return kept;
}

Value2 UnitParameterCalcurator::GetParameterValue(const UnitBaseController& c,
                                                  std::span<const Ref<UnitParameterSkillController>> skills,
                                                  ParameterType type, bool hasFilter) {
  Value2 total;
  for (const auto& skill : skills) {
    // `hasFilter` says that the list already comes from `FilterSkills` for this same unit, which
    // saves the test; a list made for another unit would be summed unchecked.
    if (hasFilter || skill->AppliesTo(c)) skill->AddTo(total, type);
  }
  return total;
}

// Adds to `total` without resetting it, so one sum can run over equipment and then running skills.
void UnitParameterCalcurator::AddParameterValue(const UnitBaseController& c,
                                                std::span<const std::shared_ptr<IUnitSkillController>> skills,
                                                ParameterType type, Value2& total) {
  for (const auto& any : skills) {
    if (const UnitParameterSkillController* skill = Applying(c, any)) skill->AddTo(total, type);
  }
}

float UnitParameterCalcurator::CalcurateParam(const MstEquipment& mst, int num) { return mst.ValueWith(num); }
