/*
 * Wraps plain callbacks in endless or one-shot coroutines and queues them under an owner, so
 * `action` never runs inside the call that sets it up. An error thrown by `action` leaves the loop
 * and thereby ends the routine.
 */
#include "engine/routines/streams.h"

#include "engine/routines/scheduler.h"

namespace {

Routine Repeat(std::function<void()> action) {
  while (true) {
    action();
    co_await NextFrame();
  }
}

// `first` is made by the caller, so that the time counts from the call and not from the first step.
Routine Once(Seconds first, std::function<void()> action) {
  // `Until` tests at once, whereas awaiting `first` itself would always park for a frame. A delay
  // of 0 therefore fires in the first step.
  co_await Until([&] { return first.IsOver(); });
  action();
}

Routine Periodically(Seconds first, float seconds, TimeBase base, std::function<void()> action) {
  co_await Until([&] { return first.IsOver(); });
  while (true) {
    action();
    // Counts from the end of `action`, not from the previous due time: with a period of 1 s, a
    // call made at 1.02 puts the next near 2.02, and missed periods are not made up.
    co_await Seconds(seconds, base);
  }
}

}  // namespace

RoutineHandle EveryFrame(const Tracked& owner, std::function<void()> action) {
  return RunDetached(owner, Repeat(std::move(action)));
}

RoutineHandle EveryLateFrame(const Tracked& owner, std::function<void()> action) {
  return Scheduler::current().Queue(Repeat(std::move(action)), &owner, Scheduler::Phase::Late);
}

RoutineHandle After(const Tracked& owner, float seconds, std::function<void()> action, TimeBase base) {
  return RunDetached(owner, Once(Seconds(seconds, base), std::move(action)));
}

RoutineHandle Every(const Tracked& owner, float seconds, std::function<void()> action, TimeBase base) {
  return RunDetached(owner, Periodically(Seconds(seconds, base), seconds, base, std::move(action)));
}
