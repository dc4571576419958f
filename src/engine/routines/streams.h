#pragma once

#include <functional>
#include <utility>

#include "engine/core/lifetime.h"
#include "engine/routines/routine.h"

// Streams and timers. Each ends with its owner, through its handle, or at its first error. Unlike a routine
// on a component, it goes on while the owner is switched off.

// Also while the game is stopped.
RoutineHandle EveryFrame(const Tracked& owner, std::function<void()> action);
RoutineHandle EveryLateFrame(const Tracked& owner, std::function<void()> action);

RoutineHandle After(const Tracked& owner, float seconds, std::function<void()> action,
                    TimeBase base = TimeBase::Game);
// First after one period; at most once a frame.
RoutineHandle Every(const Tracked& owner, float seconds, std::function<void()> action,
                    TimeBase base = TimeBase::Game);

// Delivers what `read` gives now, and then each change, looking once a frame.
template <class Read, class Listener>
RoutineHandle Watch(const Tracked& owner, Read read, Listener listener) {
  auto first = read();
  listener(first);
  return EveryFrame(owner, [read, listener, last = std::move(first)]() mutable {
    auto value = read();
    if (value == last) return;
    last = std::move(value);
    listener(last);
  });
}
