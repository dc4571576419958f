#pragma once

#include <cstdint>

#include "data/rows/quest_types.h"

// The gold formulas. A rate held in an integer is a whole percentage, so 100 changes nothing.
class GoldCalculator final {
 public:
  // What a won quest pays, before the weekly bonus.
  static std::int64_t CalculateGold(ClearStatus clear_status, std::int64_t base_gold,
                                    std::int64_t upgradableParamRate);
  static float GetGoldCoeffient(ClearStatus clear_status);

  // What a video pays: twenty times the base at plain rates, and at most what the wallet can hold.
  static std::int64_t CalculateVideoAdGoldNew(std::int64_t base_gold, std::int64_t dateBonusRate,
                                              std::int64_t upgradableParamRate);
  // The earlier form, which multiplied after a progress reset instead of following an upgrade.
  static std::int64_t CalculateVideoAdGold(std::int64_t base_gold, float dateBonusRate, bool hasReset,
                                           std::int64_t rateAfterReset);

  // Single precision on purpose, like every reward formula: a rate of 1.05 gives 104.
  static std::int64_t ToPercentage(float rate);
};
