#pragma once

#include <chrono>
#include <cstdint>

// The device's wall clock, which the player can set at will. It is the machine's, unless the platform was
// opened with a fixed time.
class DeviceClock final {
 public:
  using Time = std::chrono::sys_time<std::chrono::milliseconds>;

  static Time now();
  static std::int64_t unixSeconds();
  // Sets the clock forward for the rest of the run.
  static void Advance(std::chrono::seconds by);

  // The Unix seconds of 00:00 on a calendar date, in the device's time zone.
  static std::int64_t LocalMidnight(std::chrono::year_month_day date);
};
