/*
 * Raises big integers to powers and shortens them for display by repeated division by 1000.
 */
#include "app/base/big_integer_helper.h"

#include <fmt/format.h>

#include <algorithm>

mpz_class BigIntegerHelper::Pow(const mpz_class& value, int exponent) {
  mpz_class result;
  // Clamped before the cast, since a negative exponent would become a huge unsigned one.
  mpz_pow_ui(result.get_mpz_t(), value.get_mpz_t(), static_cast<unsigned long>(std::max(exponent, 1)));
  return result;
}

std::string BigIntegerHelper::ToGameString(mpz_class val) {
  if (val < 1000) return val.get_str();
  int divisions = 0;
  unsigned long remainder = 0;
  // Only the last remainder is kept, enough for two decimals: 1234567 becomes 1234, then 1 with
  // remainder 234, so two divisions give 1.23B.
  for (; val >= 1000; ++divisions) remainder = mpz_tdiv_q_ui(val.get_mpz_t(), val.get_mpz_t(), 1000);
  const float leading = static_cast<float>(val.get_si()) + static_cast<float>(remainder) / 1000.0f;
  return fmt::format("{:.2f}{}", leading, ToDigitString(divisions - 1));
}

std::string BigIntegerHelper::ToDigitString(int DividedThousandNum) {
  const char last = static_cast<char>('A' + DividedThousandNum % 26);
  // 25 gives Z, and 26 gives BA.
  return DividedThousandNum < 26 ? std::string(1, last) : ToDigitString(DividedThousandNum / 26) + last;
}
