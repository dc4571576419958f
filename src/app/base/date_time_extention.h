#pragma once

#include <chrono>
#include <cstdint>

// A moment in UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// Conversions between moments and Unix seconds.
class DateTimeExtention final {
 public:
  // Whole seconds, cut towards zero.
  static constexpr std::int64_t ToUnixTime(DateTime dateTime) {
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
  }

  static constexpr DateTime ToDateTime(std::int64_t unixTime) {
    return DateTime(std::chrono::seconds(unixTime));
  }

  static constexpr std::chrono::year_month_day DateOf(DateTime dateTime) {
    return std::chrono::floor<std::chrono::days>(dateTime);
  }

  // The first of January is 1.
  static constexpr int DayOfYear(DateTime dateTime) {
    const std::chrono::sys_days new_year(DateOf(dateTime).year() / std::chrono::January / 1);
    return static_cast<int>(std::chrono::floor<std::chrono::days>(dateTime - new_year).count()) + 1;
  }

  // Sunday 0 to Saturday 6.
  static constexpr int DayOfWeek(DateTime dateTime) {
    return static_cast<int>(
        std::chrono::weekday(std::chrono::floor<std::chrono::days>(dateTime)).c_encoding());
  }
};
