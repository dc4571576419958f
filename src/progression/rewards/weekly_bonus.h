#pragma once

#include "app/base/date_time_extention.h"
#include "app/base/game_config.h"

// The week's bonus. Four bonuses take turns; the one whose turn it is has its configured rate, the others 1.
class WeeklyBonus final {
 public:
  // Fixed on first use by the trusted time: a run that crosses into a new week keeps the old bonus.
  static const WeeklyBonus& instance();

  WeeklyBonus(DateTime now, const GameConfig::DateRewardBonusConfig& config);

  // Whose turn it is, from 1 to 4 in the order of the rates below. Also the number of its banner.
  int val() const { return _val; }
  float dayOfWeekItemNumRate() const { return _val == 1 ? _config.dayOfWeekItemNumRate : 1.0f; }
  float questGoldNumRate() const { return _val == 2 ? _config.questGoldNumRate : 1.0f; }
  float videoAdsGoldRate() const { return _val == 3 ? _config.videoAdsGoldRate : 1.0f; }
  float videoAdsDiamondRate() const { return _val == 4 ? _config.videoAdsDiamondRate : 1.0f; }

 private:
  int _val;
  GameConfig::DateRewardBonusConfig _config;
};
