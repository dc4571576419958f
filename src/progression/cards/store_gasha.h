#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/rows/unit_rows.h"

// Turns a paid store product into cards and, for a ten-draw, gold. The store delivers a purchase again and
// again until it hears that it was handled, so the receipt is stored with each of the two, and a later
// delivery gives only what is still owed.
class StoreGasha final {
 public:
  // What one delivery has added.
  struct Goods {
    std::vector<TblUserUnit> units;  // In the order of the draws.
    std::optional<std::int64_t> bonusGold;
  };

  // None when the purchase has to stay pending: no gacha sells the product, or its draw has failed.
  static std::optional<Goods> Credit(const std::string& product_id, const std::string& receipt);

  // The gold that comes with a ten-draw: as much as two videos pay.
  static std::int64_t BonusGold();
};
