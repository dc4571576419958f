#pragma once

#include <cstdint>
#include <optional>

#include "app/base/date_time_extention.h"
#include "app/base/game_config.h"

// The gold that the base camp earns while the player is away. It remembers the moment of leaving, in the
// preferences, and works out what is owed since. All times are trusted time.
//
// Each absence ends in a settling: it is claimed, or found too short. The latest settling is stored too, and
// a leave moment is never earlier, so a clock that is set back cannot pay for the same time twice.
class LeaveGold final {
 public:
  static LeaveGold& instance();

  LeaveGold& SetConfig(const GameConfig::LeaveGoldConfig& leaveGoldConfig);

  // Does nothing while a moment is stored: an absence counts from the first leaving. Before the latest
  // settling, the moment stored is that of the settling.
  void SaveDateTime(std::int64_t now);
  bool HasSavedDateTime() { return LoadDateTime().has_value(); }
  // A stored text that is no moment counts as none.
  std::optional<DateTime> LoadDateTime();
  // Whether the stored moment lies after `now`, as it does once the clock has been set back.
  bool LeftAfter(std::int64_t now);
  // Forgets the leave moment, with the time until `now` settled.
  void ClearSaveDateTime(std::int64_t now);
  // The absence has been found too short at `now`, on the player's return: for the rest of the run it is
  // gone, and the next leaving, which writes anyway, settles it. So looking at the map writes nothing.
  void EndTooShort(std::int64_t now);
  // The claim of an absence: pays `gold`, settles the time until `now`, and counts the video that raised the
  // gold, when one was watched to its end. One trade.
  void Claim(std::int64_t gold, std::int64_t now, bool watchedVideo);
  // Stores `moment` as it is, whatever has been settled: for the developer tools.
  void StoreDateTime(std::int64_t moment);

  // Whether the absence is long enough for a claim.
  bool EnableGetLeaveGold(std::int64_t now);
  // The gold owed for the stored absence; 0 when there is none.
  std::int64_t GetGold(DateTime now, std::int64_t maxGold, float upgradableRate);
  // A full day pays as much as one video at these rates, and time beyond `maxDays` pays nothing.
  static std::int64_t GetGold(DateTime before, DateTime now, std::int64_t baseGold, float maxDays,
                              float rateGoldADay, std::int64_t upgradableParam);

  GameConfig::LeaveGoldConfig config;

 private:
  std::int64_t cacheSaveTime = 0;    // 0 until it has been stored or read in this run.
  std::int64_t endedTooShortAt = 0;  // 0 while no short absence waits to be settled.
};
