/*
 * Measures and paces frames in seconds of the boot-time clock.
 */
#include "engine/window/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>
#include <utility>

namespace {

double Now() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

}  // namespace

FramePacer::FramePacer() : _lastTaken(Now()), _due(_lastTaken) {}

double FramePacer::TakeElapsed() {
  const double before = std::exchange(_lastTaken, Now());
  return _lastTaken - before;
}

void FramePacer::SleepUntilDue(int frames_per_second) {
  const double now = Now();
  // At 50 frames a second, with the last beat at 10.00, a call at 10.005 sleeps 0.015 until 10.02;
  // a call at 10.05 moves the beat there without sleeping.
  _due = std::max(_due + 1.0 / frames_per_second, now);
  std::this_thread::sleep_for(std::chrono::duration<double>(_due - now));
}
