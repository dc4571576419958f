/*
 * Tells the time from the system clock, or from a fixed start plus the game's real-time clock, and
 * adds whatever Advance has accumulated.
 */
#include "platform/device_clock.h"

#include <ctime>

#include "engine/core/clock.h"
#include "engine/core/run.h"
#include "platform/platform.h"

namespace chrono = std::chrono;

namespace {

const RunLocal<chrono::seconds> advanced;

}  // namespace

DeviceClock::Time DeviceClock::now() {
  const std::optional<std::int64_t>& fixed = Platform::options().fixedTime;
  if (!fixed) return chrono::floor<chrono::milliseconds>(chrono::system_clock::now()) + *advanced;
  const chrono::duration<double> running(Clock::now(TimeBase::Real));
  // With a fixed time of 1000, 2.5 seconds running and 60 advanced, this is 1062.5 seconds.
  return Time(chrono::seconds(*fixed)) + chrono::round<chrono::milliseconds>(running) + *advanced;
}

std::int64_t DeviceClock::unixSeconds() {
  return chrono::floor<chrono::seconds>(now()).time_since_epoch().count();
}

void DeviceClock::Advance(chrono::seconds by) { *advanced += by; }

std::int64_t DeviceClock::LocalMidnight(chrono::year_month_day date) {
  std::tm local{};
  // A tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
  local.tm_year = int{date.year()} - 1900;
  local.tm_mon = static_cast<int>(unsigned{date.month()}) - 1;
  local.tm_mday = static_cast<int>(unsigned{date.day()});
  // Lets mktime work out whether daylight saving applies on that date in the local time zone.
  local.tm_isdst = -1;
  return std::mktime(&local);
}
