#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "engine/frame_loop.h"
#include "engine/scene/scenes.h"

// A run with one empty scene and nothing of the game. The test fails on any fault that it has not taken with
// `Faults::Take`.
class EngineTest : public testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 30.0;

  EngineTest();
  ~EngineTest() override;

  // Ends the run and begins another, as quitting and starting the game again does.
  void RestartRun();

  static SceneObject& AddRoot(std::string name) { return Scenes::active().Add(std::move(name)); }
  static void Frames(int count = 1);
  // Runs a routine on the run-long runner until it ends; its error is thrown here.
  static void Finish(Routine routine, int max_frames = 3000);

 private:
  std::optional<::Run> _run;
};
