#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/base/date_time_extention.h"
#include "app/base/persistent_singleton_component.h"

// The time that rewards go by. It is asked of a time server once in a run and then follows the real-time
// clock, so turning the device's clock earns nothing.
class ApplicationTime final : public PersistentSingletonComponent<ApplicationTime> {
 public:
  static constexpr std::int64_t UNKNOWN = -1;

  static std::vector<std::string> NTP_SERVERS();
  // From milliseconds since 1900.
  static DateTime ConvertToDateTime(double ntpTime);

  // Asks one server, picked at random. Blocks for as long as the query takes.
  void Init(bool& isError);
  // Unix seconds from one server, or `UNKNOWN`.
  std::int64_t GetOnlineTime(int index) const;
  bool isKnown() const { return onlineTime != UNKNOWN; }

  // Unix seconds.
  std::int64_t GetTime() const;
  DateTime GetDateTime() const { return DateTimeExtention::ToDateTime(GetTime()); }
  // The key of the day, which changes at 00:00 UTC: the Unix seconds of the device's midnight on the UTC
  // date. It is for comparing. The day of the week comes from `GetTime`.
  std::int64_t GetToday() const;

 private:
  std::int64_t onlineTime = UNKNOWN;
  double _askedAt = 0;  // On the real-time clock.
};
