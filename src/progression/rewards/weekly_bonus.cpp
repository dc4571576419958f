#include "progression/rewards/weekly_bonus.h"

#include <optional>

#include "app/base/application_time.h"
#include "app/base/game_data_manager.h"

namespace {

// Week 1 begins on the year's first Sunday; the days before it belong to the last week of the old year.
int WeekOfYear(DateTime now) {
  const DateTime sunday = now - std::chrono::days(DateTimeExtention::DayOfWeek(now));
  return (DateTimeExtention::DayOfYear(sunday) - 1) / 7 + 1;
}

}  // namespace

const WeeklyBonus& WeeklyBonus::instance() {
  static const RunLocal<std::optional<WeeklyBonus>> bonus;
  if (!*bonus)
    bonus->emplace(ApplicationTime::instance()->GetDateTime(),
                   GameDataManager::instance()->config.dateRewardBonusConfig);
  return **bonus;
}

WeeklyBonus::WeeklyBonus(DateTime now, const GameConfig::DateRewardBonusConfig& config)
    : _val(WeekOfYear(now) % 4 + 1), _config(config) {}
