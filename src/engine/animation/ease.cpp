/*
 * Bends a share of time into a share of the way. Out and InOut build further variants from a plain
 * curve by mirroring it. One table in enum order holds name and function together, read by index
 * in Eased and searched by name in ParseEase.
 */
#include "engine/animation/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr float PI = std::numbers::pi_v<float>;

float Straight(float t) { return t; }
float Sine(float t) { return 1 - std::cos(t * PI / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float SmoothStep(float t) { return t * t * (3 - 2 * t); }

float Back(float t) {
  constexpr float TEN_PERCENT_OVERSHOOT = 1.70158f;
  return t * t * ((TEN_PERCENT_OVERSHOOT + 1) * t - TEN_PERCENT_OVERSHOOT);
}

// A fall that lands and rebounds three times, each time for half as long and a quarter as high.
float Bounce(float t) {
  // Time runs in units of the first fall, so landings come at 1, 2 and 2.5, and t = 1 is the last
  // one at 2.75.
  float since_apex = t * 2.75f, half_flight = 1;
  for (int bounce = 0; bounce < 3 && since_apex > half_flight; ++bounce) {
    since_apex -= half_flight * 1.5f;
    half_flight /= 2;
  }
  return 1 - half_flight * half_flight + since_apex * since_apex;
}

float Elastic(float t) { return 1 - std::exp2(-10 * t) * std::cos(t * 2 * PI / 0.3f); }

template <float (*in)(float)>
float Out(float t) {
  return 1 - in(1 - t);
}

template <float (*in)(float)>
float InOut(float t) {
  // The second half is the first one turned about the middle: Quad at 0.75 gives 1 - 0.25 / 2 =
  // 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct Curve {
  std::string_view name;
  float (*at)(float);
};

// In the order of `Ease`.
constexpr auto CURVES = std::to_array<Curve>({
    {"Linear", Straight},
    {"InSine", Sine},
    {"OutSine", Out<Sine>},
    {"InOutSine", InOut<Sine>},
    {"InQuad", Quad},
    {"OutQuad", Out<Quad>},
    {"InOutQuad", InOut<Quad>},
    {"InCubic", Cubic},
    {"OutCubic", Out<Cubic>},
    {"InOutCubic", InOut<Cubic>},
    {"InBack", Back},
    {"OutBack", Out<Back>},
    {"InOutBack", InOut<Back>},
    {"OutBounce", Bounce},
    {"OutElastic", Elastic},
    {"Smooth", SmoothStep},
});
// Catches a missing or surplus row, but not two rows that are swapped.
static_assert(CURVES.size() == static_cast<std::size_t>(Ease::Smooth) + 1);

}  // namespace

float Eased(Ease ease, float t) {
  // The ends are pinned here because a curve may miss them: Elastic alone would end near 1.0005.
  if (t <= 0) return 0;
  return t < 1 ? CURVES[static_cast<std::size_t>(ease)].at(t) : 1;
}

std::optional<Ease> ParseEase(std::string_view name) {
  const auto found = std::ranges::find(CURVES, name, &Curve::name);
  if (found == CURVES.end()) return std::nullopt;
  return static_cast<Ease>(found - CURVES.begin());
}
