/*
 * Turns a quest's base gold into payouts for wins and for videos, applying stars, bonuses and
 * upgrades as factors.
 */
#include "progression/rewards/gold_calculator.h"

#include "data/user_data.h"
#include "engine/core/saturate.h"

namespace {

constexpr std::int64_t VIDEO_GOLD_FACTOR = 20;

}  // namespace

std::int64_t GoldCalculator::CalculateGold(ClearStatus clear_status, std::int64_t base_gold,
                                           std::int64_t upgradableParamRate) {
  // Base 100 with two stars makes 150; a rate of 110 makes that 16500, and the division by 100
  // leaves 165.
  const float with_stars = static_cast<float>(base_gold) * GetGoldCoeffient(clear_status);
  return TruncateToInt64(static_cast<float>(upgradableParamRate) * with_stars) / 100;
}

float GoldCalculator::GetGoldCoeffient(ClearStatus clear_status) {
  const int stars = QuestHelper::IteratedBitcount(clear_status);
  // No stars pay the same as one.
  return stars == 3 ? 2.0f : stars == 2 ? 1.5f : 1.0f;
}

std::int64_t GoldCalculator::CalculateVideoAdGoldNew(std::int64_t base_gold, std::int64_t dateBonusRate,
                                                     std::int64_t upgradableParamRate) {
  // Two of the factors are percentages, hence the divisor of 100 * 100: base 100 at rates of 100
  // and 150 pays 3000.
  return std::min(
      SaturatingScale({base_gold, dateBonusRate, upgradableParamRate, VIDEO_GOLD_FACTOR}, 100 * 100),
      UserData::MAX_VALUE);
}

std::int64_t GoldCalculator::CalculateVideoAdGold(std::int64_t base_gold, float dateBonusRate, bool hasReset,
                                                  std::int64_t rateAfterReset) {
  // Both rates are plain factors here, not percentages: base 100, tripled after a reset, with a
  // bonus of 1.5 gives 300, 450 and finally 9000.
  const std::int64_t base = SaturatingMultiply(base_gold, hasReset ? rateAfterReset : 1);
  const std::int64_t with_bonus = TruncateToInt64(static_cast<float>(base) * dateBonusRate);
  return std::min(SaturatingMultiply(with_bonus, VIDEO_GOLD_FACTOR), UserData::MAX_VALUE);
}

std::int64_t GoldCalculator::ToPercentage(float rate) { return TruncateToInt64(rate * 100.0f); }
