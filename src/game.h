#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/run.h"
#include "platform/platform.h"

// One run of the whole game, put together in the same way for the window, the driver and the tests. The host
// supplies input and time, and draws if it cares to.
class Game final {
 public:
  struct Options {
    Platform::Options platform;
    std::uint64_t seed = 0;
    std::string firstScene = "Boot";
    // Adds to the game's scenes, as the developer tools do.
    std::function<void()> registerMore;
  };

  // The first scene loads in the first step. Throws, with a message for the player, when the platform cannot
  // be opened.
  explicit Game(Options options);
  // Pauses the application first, which is the game's moment to store what it must.
  ~Game();

  void Step(double elapsed_seconds);

 private:
  Run _run;
};
