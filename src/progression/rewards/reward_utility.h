#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "app/base/game_config.h"
#include "progression/result_data.h"

class WeeklyBonus;

// The bonus that is offered for watching a video after a win: whether there is one, and what it pays.
class RewardUtility final {
 public:
  // Prepares the candidates of an equipment offer from pool `id`. The battle's loading calls it.
  static void CacheRate(int id, int upgradableParameLevel);

  // Call once for each win: it counts down the wins until the next offer.
  static std::optional<VideoAdUIArgument> CreateVideoAdUIArgument(
      ClearStatus clearStatus, std::int64_t baseGold, const WeeklyBonus& config,
      const GameConfig::ResetRewardConfig& resetConfig, std::function<void()> onNext);

  // Gold, diamonds or, once it is unlocked, equipment, with equal chances. None when equipment came up and
  // its roll gave nothing.
  static std::optional<VideoAdUIArgument> CreateArgument(std::int64_t baseGold, const WeeklyBonus& config,
                                                         std::function<void()> onNext);

  // Pays an offer whose video was watched to its end, and counts the video among the day's: one trade.
  static void PayVideoAd(const VideoAdUIArgument& offer);

  // What a gold offer pays with this week's bonus and the player's upgrade.
  static std::int64_t GetVideoAdGold(std::int64_t baseGold, const WeeklyBonus& config);
};
