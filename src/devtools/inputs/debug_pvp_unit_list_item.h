#pragma once

#include <optional>

#include "data/unit_type.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/input_field.h"

// One row of the opponent page: what kind of unit to draw, its level and its copies.
class DebugPvPUnitListItem final : public Component {
 public:
  struct Data {
    UnitType type = UnitType::None;  // None for any.
    int rarity = 0;                  // 0 for any.
    int level = 0;
    int num = 0;
  };

  Ref<Dropdown> unitType, rarity;
  Ref<InputField> level, num;

  // None when either field holds no 32-bit number.
  std::optional<Data> GetData() const;
  void OnClickDelete() { object().Destroy(); }

  void Created() override;
};
