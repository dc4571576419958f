#pragma once

#include <cstdint>
#include <functional>

#include "app/base/game_config.h"
#include "engine/core/event.h"

// The progress reset. Every quest starts over and every unit returns to level 1; in exchange the player gets
// red diamonds for each star earned. Cards, decks, equipment, upgrades, best times and achievements all stay.
class ResetReward final {
 public:
  // The new number of resets.
  using OnChangeResetCount = Event<int>;

  static const GameConfig::ResetRewardConfig& config();

  // Called after each reset, just before the new count is announced.
  static std::function<void()>& onResetProgress();
  static OnChangeResetCount& onChangeResetCount();

  static int GetResetNum();
  // Announces nothing.
  static void AddResetNum(int val);
  static void SetResetNum(int val);

  // What a reset would pay now in red diamonds and in plain ones, and the gold that it would leave.
  static std::int64_t EstimateGetDiamondNum();
  static int GetNormalDiamondNum();
  static int GetResetInitialGold() { return config().baseGold; }

  // Returns the red diamonds paid. One trade: when it fails, nothing has changed.
  static std::int64_t ResetProgressAndAddReward();
  // Finishes a reset that the wallet paid for and that was cut short before all of it was stored. The title's
  // loading calls it once the databases are open.
  static void FinishInterruptedReset();
};
