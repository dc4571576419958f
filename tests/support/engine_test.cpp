/*
 * Keeps one engine run per test and steps its frames by hand. Faults are checked before a run is
 * replaced and when the test ends.
 */
#include "support/engine_test.h"

namespace {

// Keeps the error for Finish to throw in the test itself, outside the frame loop.
Routine KeepError(Routine routine, std::shared_ptr<std::exception_ptr> error) {
  try {
    co_await routine;
  } catch (...) {
    *error = std::current_exception();
  }
}

}  // namespace

EngineTest::EngineTest() { RestartRun(); }

EngineTest::~EngineTest() { EXPECT_THAT(Faults::all(), testing::IsEmpty()); }

void EngineTest::RestartRun() {
  if (_run) {
    EXPECT_THAT(Faults::all(), testing::IsEmpty());
  }
  _run.emplace();
  Scenes::Register("Empty", [](Scene&) {});
  Scenes::Load("Empty");
  FrameLoop::Step(0);
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) FrameLoop::Step(FRAME);
}

// The default of 3000 frames is 100 seconds at 30 a second.
void EngineTest::Finish(Routine routine, int max_frames) {
  const auto error = std::make_shared<std::exception_ptr>();
  const RoutineHandle handle = RunDetached(KeepError(std::move(routine), error));
  for (int i = 0; i < max_frames && handle.running(); ++i) Frames();
  EXPECT_FALSE(handle.running()) << "the routine did not end";
  handle.Stop();
  if (*error) std::rethrow_exception(*error);
}
