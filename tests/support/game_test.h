#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "drive/driver.h"
#include "engine/core/faults.h"
#include "support/temporary_folder.h"

// The whole game with the built content, on a fresh data folder, with a fixed seed and clock. It starts just
// before the test's body, so a fixture's constructor may change `options`. The test fails on any fault that
// it has not taken with `Faults::Take`, those of the game's closing included.
class GameTest : public testing::Test {
 protected:
  // Wednesday, 2025-01-15 03:00:00 UTC.
  static constexpr std::int64_t START_TIME = 1'736'910'000;

  GameTest();

  void SetUp() override { Start(); }
  void TearDown() override { Quit(); }

  void Start();
  // Closes the game as its window does. The clock will go on from here, unless `fixedTime` was or is changed.
  void Quit();
  // Quits and starts again on the same data folder, with `options` as they are now.
  void Restart();

  TemporaryFolder folder;
  Game::Options options;
  // None between `Quit` and `Start`.
  std::optional<Driver> driver;
};
