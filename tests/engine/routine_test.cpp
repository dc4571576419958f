/*
 * Runs coroutines against stepped frames and counts how often they got to run. Routines started on
 * a host begin at once and end with its object, while detached ones begin in the next frame.
 * Waits, errors and returned values pass from an inner task to whoever awaits it, and an error
 * with no waiter goes to the fault list.
 */
#include <stdexcept>

#include "engine/routines/streams.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Host final : public Component {};

class RoutineTest : public EngineTest {
 protected:
  Ref<Host> host = AddRoot("host").Add<Host>();
  int count = 0;
};

Routine CountFrames(int* count) {
  while (true) {
    // Counting comes before the wait, so a routine started on a host has counted once before any
    // frame passes.
    ++*count;
    co_await NextFrame();
  }
}

Routine CountAfter(float seconds, TimeBase base, int* count) {
  co_await Seconds(seconds, base);
  ++*count;
}

Routine FailLater() {
  co_await NextFrame();
  throw std::runtime_error("boom");
}

Task<int> Doubled(int value, bool wait) {
  if (wait) co_await NextFrame();
  co_return value * 2;
}

TEST_F(RoutineTest, StopsWithItsObjectButNotWithItsComponentDisabled) {
  const RoutineHandle handle = host->StartRoutine(CountFrames(&count));
  EXPECT_EQ(count, 1);
  host->set_enabled(false);
  Frames(2);
  EXPECT_EQ(count, 3);

  // Switching the object off ends the routine for good. Switching it on again must not resume it,
  // so the count stays at 3.
  host->object().SetActive(false);
  host->object().SetActive(true);
  Frames(2);
  EXPECT_EQ(count, 3);
  EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, TheRunnerStartsInTheNextFrameAndOutlivesScenes) {
  int owned = 0;
  RunDetached(CountFrames(&count));
  RunDetached(*host, CountFrames(&owned));
  host->object().SetActive(false);
  EXPECT_EQ(count, 0);
  Frames();
  // The load removes the host, so its routine stops at 1. The routine without an owner goes on
  // through both further frames and reaches 3.
  Scenes::Load("Empty");
  Frames(2);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(owned, 1);
}

TEST_F(RoutineTest, GameWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
  struct Case {
    float scale;
    TimeBase base;
    int frames;
  };
  // A wait of 0.3 s is nine frames of a thirtieth of a second, or three at triple speed.
  for (const Case c : {Case{1, TimeBase::Game, 9}, {3, TimeBase::Game, 3}, {0, TimeBase::Real, 9}}) {
    count = 0;
    Clock::set_timeScale(c.scale);
    host->StartRoutine(CountAfter(0.3f, c.base, &count));
    Frames(c.frames - 1);
    EXPECT_EQ(count, 0) << "at scale " << c.scale;
    Frames();
    EXPECT_EQ(count, 1) << "at scale " << c.scale;
  }
  // The time scale is still 0 from the last case, so this timer must not run out.
  After(*host, 0.1f, [&] { ADD_FAILURE() << "a timer ran while the game was stopped"; });
  Frames(30);
}

TEST_F(RoutineTest, AnErrorReachesTheWaiterOrElseTheSinkOnce) {
  EXPECT_THROW(Finish(FailLater()), std::runtime_error);
  EXPECT_THROW(Finish(RunDetached(FailLater()).Join()), std::runtime_error);
  EXPECT_THAT(Faults::Take(), ElementsAre());

  host->StartRoutine(FailLater());
  host->StartRoutine(CountFrames(&count));
  Frames(3);
  EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("boom")));
  // The failing routine does not disturb the one beside it: one count at the start and one in each
  // of three frames.
  EXPECT_EQ(count, 4);
}

TEST_F(RoutineTest, MayBeStoppedFromInsideItsOwnStep) {
  RoutineHandle stream;
  stream = EveryFrame(*host, [&] {
    stream.Stop();
    ++count;  // The closure must still be there.
  });
  Frames(3);
  EXPECT_EQ(count, 1);
}

Routine SumDoubles(int* sum) {
  // Enough steps without a wait to overflow the stack, if each took a frame of it.
  for (int i = 0; i < 200'000; ++i) *sum += co_await Doubled(1, i % 100'000 == 1);
}

TEST_F(RoutineTest, TasksReturnValuesWithOrWithoutWaiting) {
  Finish(SumDoubles(&count), 3);
  EXPECT_EQ(count, 400'000);
}

TEST_F(RoutineTest, WatchDeliversNowAndOnEachChange) {
  std::vector<int> seen;
  // The value is read again each frame but passed on only when it differs, so the repeated 0 and 5
  // are not delivered.
  Watch(
      *host, [&] { return count; }, [&](int value) { seen.push_back(value); });
  Frames(2);
  count = 5;
  Frames(2);
  EXPECT_THAT(seen, ElementsAre(0, 5));
}

}  // namespace
