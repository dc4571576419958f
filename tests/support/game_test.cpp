/*
 * Fills in the options in the constructor, makes the driver from them in Start and closes it in
 * Quit; Restart runs both in turn, on the same folder.
 */
#include "support/game_test.h"

#include "platform/device_clock.h"

GameTest::GameTest() {
  options.platform.dataFolder = folder.path() / "data";
  options.platform.fixedTime = START_TIME;
  options.seed = 1;
}

void GameTest::Start() { driver.emplace(options); }

void GameTest::Quit() {
  if (!driver) return;
  std::optional<std::int64_t>& time = options.platform.fixedTime;
  // A time that differs from the platform's was set by the test and is kept.
  if (time && time == Platform::options().fixedTime) time = DeviceClock::unixSeconds();
  EXPECT_THAT(driver->Close(), testing::IsEmpty()) << "the game had faults";
  driver.reset();
}

void GameTest::Restart() {
  Quit();
  Start();
}
