/*
 * Works out an equipment effect's value: 5 with three copies gives 7 when added, 5.02 otherwise.
 */
#include "data/rows/equipment_rows.h"

#include "data/skill_types.h"

float MstEquipment::ValueWith(int copies) const {
  const auto count = static_cast<float>(copies);
  if (static_cast<CalculationType>(calcuration_type) == CalculationType::Add) return value + count - 1.0f;
  return value + (count - 1.0f) * 0.01f;
}
