#pragma once

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/base/storage_failure.h"
#include "engine/core/faults.h"

// The one roll behind gacha draws, dropped items and equipment rewards. The weights are laid end to end on a
// line of ten million, and a random point picks the one that it falls on.
class WeightedRoll final {
 public:
  static constexpr int SCALE = 10'000'000;
  static constexpr int ATTEMPTS = 6;

  // Whether the point is any real number from 0 to `SCALE`, or a whole number below it.
  enum class Point { Real, Whole };

  // None when there is nothing to draw from: the weights' total is not positive, or not finite.
  template <class Entry, class Weight>
  static const Entry* Pick(const std::vector<Entry>& entries, Weight weight, Point point) {
    std::vector<float> weights(entries.size());
    std::ranges::transform(entries, weights.begin(), weight);
    const std::optional<std::size_t> index = PickIndex(weights, point);
    return index ? &entries[*index] : nullptr;
  }

  // Runs a roll again when it fails with an error. In the end it reports the error and gives no result, so
  // that a broken table costs the player one reward and not the whole win. A disk that fails a read fails the
  // trade instead, which is then refused whole: a roll again would draw the player another reward.
  template <class Roll>
  static auto WithRetries(std::string_view what, Roll roll) -> decltype(roll()) {
    for (int attempt = 1; attempt <= ATTEMPTS; ++attempt) {
      try {
        return roll();
      } catch (const std::exception& error) {
        if (IsStorageFailure(std::current_exception())) throw;
        if (attempt == ATTEMPTS) Faults::Report(what, error.what());
      }
    }
    return std::nullopt;
  }

 private:
  static std::optional<std::size_t> PickIndex(std::span<const float> weights, Point point);
};
