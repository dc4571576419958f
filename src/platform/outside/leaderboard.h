#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "platform/outside/game_service.h"

// How one leaderboard is registered with the game service, and how it looks there.
struct Leaderboard {
  static constexpr int PLACES = 5;

  std::string title;
  bool lowerIsBetter = false;
  // Scores are milliseconds, shown as minutes and seconds.
  bool isTime = false;
  std::string unit;

  // From the packaged list; none for an id that is not in it.
  static std::optional<Leaderboard> Find(const std::string& id);

  bool IsBetter(std::int64_t a, std::int64_t b) const { return lowerIsBetter ? a < b : a > b; }
  std::string Format(std::int64_t score) const;
  void Show(std::span<const GameService::Score> scores, std::function<void()> on_closed) const;
};
