#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>

// Integer arithmetic that stops at the ends of the range instead of wrapping round, for every number that
// content or a long-lived save can push arbitrarily high.

// Cuts toward zero. Not-a-number gives 0.
template <std::signed_integral T>
T TruncateTo(double value) {
  using Limits = std::numeric_limits<T>;
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<T>(value);
}

inline std::int64_t TruncateToInt64(double value) { return TruncateTo<std::int64_t>(value); }
inline int TruncateToInt32(double value) { return TruncateTo<int>(value); }

constexpr int ClampToInt32(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  using Limits = std::numeric_limits<std::int64_t>;
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return a < 0 ? Limits::min() : Limits::max();
}

constexpr std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b) {
  using Limits = std::numeric_limits<std::int64_t>;
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? Limits::min() : Limits::max();
}

// The product of the factors over a positive divisor, cut toward zero. Exact whenever the result fits, even
// where the product alone would not.
constexpr std::int64_t SaturatingScale(std::initializer_list<std::int64_t> factors, std::int64_t divisor) {
  using Limits = std::numeric_limits<std::int64_t>;
  constexpr __int128 HUGE_PRODUCT = static_cast<__int128>(1) << 126;
  __int128 product = 1;
  for (const std::int64_t factor : factors) {
    const bool negative = (product < 0) != (factor < 0);
    if (__builtin_mul_overflow(product, factor, &product)) product = negative ? -HUGE_PRODUCT : HUGE_PRODUCT;
  }
  return static_cast<std::int64_t>(std::clamp<__int128>(product / divisor, Limits::min(), Limits::max()));
}
