#pragma once

#include <gmpxx.h>

#include <string>

// Numbers beyond 64 bits, and the short way that idle games write them.
class BigIntegerHelper final {
 public:
  // An exponent of 1 or less gives `value` itself.
  static mpz_class Pow(const mpz_class& value, int exponent);
  // 999, 1.23A (thousands), 1.23B (millions) and so on.
  static std::string ToGameString(mpz_class val);
  // Base 26 with the digits A to Z.
  static std::string ToDigitString(int DividedThousandNum);
};
