/*
 * Formats play times as text, with the unset best time shown as zero.
 */
#include "app/base/game_utils.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

namespace {

// Whole seconds are split first and the fraction is cut to hundredths: 75.5 gives 1 minute, 15
// seconds and 50, so 01'15"50. The minutes are padded to minute_digits but may grow wider.
std::string TimeText(float time, int minute_digits) {
  const auto whole = static_cast<std::int64_t>(time);
  const std::int64_t seconds = whole % 60;
  const int hundredths = static_cast<int>((std::fmod(time, 60.0f) - static_cast<float>(seconds)) * 100.0f);
  return fmt::format("{:0{}}'{:02}\"{:02}", whole / 60, minute_digits, seconds, hundredths);
}

}  // namespace

std::string GameUtils::toTimeFormat(float timeValue) { return TimeText(timeValue, 2); }

std::string GameUtils::toTimeFormat3(float timeValue) { return TimeText(timeValue, 3); }

std::string FloatExtention::toTimeString(float time) {
  return GameUtils::toTimeFormat(time == UNSET_BEST_TIME ? 0 : time);
}
