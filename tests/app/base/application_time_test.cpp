/*
 * Checks the game's clock after a query: which passing time it counts, and when its day changes.
 * `Synced` makes the query and fails the test if that fails.
 */
#include "app/base/application_time.h"

#include <cstdlib>

#include "platform/device_clock.h"
#include "support/platform_test.h"

namespace {

class ApplicationTimeTest : public PlatformTest {
 protected:
  // The zone belongs to the whole process, so it must not leak into later tests.
  ~ApplicationTimeTest() override {
    unsetenv("TZ");
    tzset();
  }

  static ApplicationTime& Synced() {
    bool failed = true;
    ApplicationTime::instance()->Init(failed);
    EXPECT_FALSE(failed);
    return *ApplicationTime::instance();
  }
};

TEST_F(ApplicationTimeTest, CountsOnlyTheRealTimeSinceTheQuery) {
  FrameLoop::Step(100);
  const ApplicationTime& time = Synced();
  Clock::set_timeScale(3);
  DeviceClock::Advance(std::chrono::hours(5));
  FrameLoop::Step(10);
  // The 100 seconds before the query and the 10 after it count. The tripled time scale and the
  // device clock's five-hour jump do not.
  EXPECT_EQ(time.GetTime(), START_TIME + 110);
}

TEST_F(ApplicationTimeTest, TheDayTurnsAtMidnightUtcAndIsNamedByTheLocalMidnight) {
  constexpr std::int64_t HOUR = 3600, MIDNIGHT_UTC = START_TIME - 3 * HOUR;
  setenv("TZ", "JST-9", 1);
  tzset();
  const ApplicationTime& time = Synced();
  FrameLoop::Step(21 * HOUR - 1);
  // The start is 03:00 UTC, so this is one second before the next midnight. Local midnight comes
  // nine hours before the UTC one, and a day later that is -9 + 24 = 15 hours.
  EXPECT_EQ(time.GetToday(), MIDNIGHT_UTC - 9 * HOUR);
  FrameLoop::Step(1);
  EXPECT_EQ(time.GetToday(), MIDNIGHT_UTC + 15 * HOUR);
}

}  // namespace
