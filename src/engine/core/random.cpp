#include "engine/core/random.h"

#include <random>

#include "engine/core/run.h"

namespace {

// The standard fixes this engine's output but not that of its distributions, so we scale by hand.
const RunLocal<std::mt19937_64> generator;

}  // namespace

void Random::Seed(std::uint64_t seed) { generator->seed(seed); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>((*generator)() % span));
}

float Random::Range(float min, float max) {
  constexpr std::uint64_t STEPS = (1 << 24) - 1;
  const double t = static_cast<double>((*generator)() & STEPS) / STEPS;
  return static_cast<float>(min + (double{max} - min) * t);
}
