#pragma once

#include <cstdint>

// The one random generator of the run. The same seed gives the same numbers with every standard library.
class Random final {
 public:
  static void Seed(std::uint64_t seed);
  // From `min` up to but not including `max`; `min` when that range is empty.
  static int Range(int min, int max);
  // From `min` to `max`, both included.
  static float Range(float min, float max);
};
