#pragma once

#include <memory>
#include <span>
#include <vector>

#include "data/skill_types.h"
#include "engine/core/ref.h"

class IUnitSkillController;
class UnitBaseController;
class UnitParameterSkillController;
struct MstEquipment;

// What skills make of one stat: a factor and an addend.
struct Value2 {
  float v1 = 1;
  float v2 = 0;

  float Apply(float base) const { return base * v1 + v2; }
};

// The arithmetic of parameter skills and equipment, for the battle and for the menus that foretell it.
class UnitParameterCalcurator final {
 public:
  // The parameter skills that apply to the unit, in the order given.
  static std::vector<Ref<UnitParameterSkillController>> FilterSkills(
      const UnitBaseController& c, std::span<const std::shared_ptr<IUnitSkillController>> skills);

  // Factors add up, as addends do: two of +20 % make +40 %. `hasFilter` says that all `skills` are already
  // known to apply to the unit.
  static Value2 GetParameterValue(const UnitBaseController& c,
                                  std::span<const Ref<UnitParameterSkillController>> skills,
                                  ParameterType type, bool hasFilter);
  // Adds to `total` what the skills that `FilterSkills` would keep make of one stat, without building that
  // list: the battle asks at every hit.
  static void AddParameterValue(const UnitBaseController& c,
                                std::span<const std::shared_ptr<IUnitSkillController>> skills,
                                ParameterType type, Value2& total);

  // An equipment's value with `num` copies owned: each beyond the first adds 1, or 0.01 to a factor.
  static float CalcurateParam(const MstEquipment& mst, int num);
};
