#pragma once

#include <cstdint>
#include <optional>

#include "progression/result_data.h"

// The item that a won quest drops.
class DropItemModel final {
 public:
  using GetItemData = ::GetItemData;

  // Rolls a drop table and scales the count by a whole percentage. None when the table has nothing to give.
  static std::optional<GetItemData> GetDropItem(int id, std::int64_t upgradableRate);
};
