/*
 * Stretches the weights to the length of the line and walks along it until it reaches the piece
 * under the random point. `Pick` turns the index into an entry.
 */
#include "progression/rewards/weighted_roll.h"

#include <cmath>
#include <numeric>

#include "engine/core/random.h"

std::optional<std::size_t> WeightedRoll::PickIndex(std::span<const float> weights, Point point) {
  constexpr auto LENGTH = static_cast<float>(SCALE);
  const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
  if (!std::isfinite(total) || total <= 0) return std::nullopt;

  std::vector<float> shares;
  for (const float weight : weights) shares.push_back(weight * LENGTH / total);
  // A huge weight can overflow when it is scaled, even though the total was finite.
  if (!std::ranges::all_of(shares, [](float share) { return std::isfinite(share); })) return std::nullopt;

  // A point at 0, or in the sliver that rounding leaves at the far end, is drawn again.
  while (true) {
    const float at =
        point == Point::Real ? Random::Range(0.0f, LENGTH) : static_cast<float>(Random::Range(0, SCALE));
    float start = 0;
    for (std::size_t index = 0; index < shares.size(); ++index) {
      // Weights 1 and 3 end at 2,500,000 and 10,000,000; a point exactly on 2,500,000 picks the
      // first. A weight of 0 has no length and is never picked.
      if (start < at && at <= start + shares[index]) return index;
      start += shares[index];
    }
  }
}
