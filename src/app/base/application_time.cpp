/*
 * Turns one answer from a time server into a running clock. Init stores the server's Unix seconds
 * together with the local reading taken once the query is back, and GetTime adds the clock's
 * advance since then. GetToday builds on GetTime, so both mean something only after Init has left
 * isKnown() true.
 */
#include "app/base/application_time.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "platform/device_clock.h"
#include "platform/net/sntp.h"

std::vector<std::string> ApplicationTime::NTP_SERVERS() { return Sntp::servers(); }

DateTime ApplicationTime::ConvertToDateTime(double ntpTime) {
  using namespace std::chrono;
  // For example, 2208988800000 ms after the start of 1900 is 1970-01-01, Unix second 0.
  return sys_days(1900y / January / 1) + milliseconds(std::llround(ntpTime));
}

void ApplicationTime::Init(bool& isError) {
  onlineTime = GetOnlineTime(Random::Range(0, static_cast<int>(NTP_SERVERS().size())));
  _askedAt = Clock::now(TimeBase::Real);
  isError = !isKnown();
}

std::int64_t ApplicationTime::GetOnlineTime(int index) const {
  const Sntp::Reply reply = Sntp::Query(NTP_SERVERS().at(index));
  return reply.milliseconds < 0 ? UNKNOWN
                                : DateTimeExtention::ToUnixTime(ConvertToDateTime(reply.milliseconds));
}

std::int64_t ApplicationTime::GetTime() const {
  return onlineTime + static_cast<std::int64_t>(Clock::now(TimeBase::Real) - _askedAt);
}

std::int64_t ApplicationTime::GetToday() const {
  return DeviceClock::LocalMidnight(DateTimeExtention::DateOf(DateTimeExtention::ToDateTime(GetTime())));
}
