#pragma once

#include <cstdint>
#include <optional>

#include "app/base/date_time_extention.h"
#include "app/base/game_config.h"

// The gold that the base camp earns while the player is away. It remembers the moment of leaving, in the
// preferences, and works out what is owed since. All times are trusted time.
class LeaveGold final {
 public:
  static LeaveGold& instance();

  LeaveGold& SetConfig(const GameConfig::LeaveGoldConfig& leaveGoldConfig);

  // Does nothing while a moment is stored: an absence counts from the first leaving.
  void SaveDateTime(std::int64_t now);
  bool HasSavedDateTime() { return LoadDateTime().has_value(); }
  // A stored text that is no moment counts as none.
  std::optional<DateTime> LoadDateTime();
  void ClearSaveDateTime();

  // Whether the absence is long enough for a claim.
  bool EnableGetLeaveGold(std::int64_t now);
  // The gold owed for the stored absence; 0 when there is none.
  std::int64_t GetGold(DateTime now, std::int64_t maxGold, float upgradableRate);
  // A full day pays as much as one video at these rates, and time beyond `maxDays` pays nothing.
  static std::int64_t GetGold(DateTime before, DateTime now, std::int64_t baseGold, float maxDays,
                              float rateGoldADay, std::int64_t upgradableParam);

  GameConfig::LeaveGoldConfig config;

 private:
  std::int64_t cacheSaveTime = 0;  // 0 until it has been stored or read in this run.
};
