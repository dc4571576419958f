#pragma once

#include <cstdint>

// Game time follows the time scale and stands still at 0; real time does not.
enum class TimeBase { Game, Real };

// The run's clocks. They move only between frames, by what the host says has elapsed, so a host with a fixed
// step gets the same game every time.
class Clock final {
 public:
  static constexpr float PHYSICS_STEP = 0.02f;
  static constexpr double LONGEST_FRAME = 1.0 / 3.0;
  // Nine frames of 1/30 s make 0.3 s, although in floating point they fall just short of it.
  static constexpr double ROUNDING = 1e-5;

  // The length of this frame, at most `LONGEST_FRAME` before scaling. In a physics step, game time reads as
  // `PHYSICS_STEP`.
  static float deltaTime(TimeBase base = TimeBase::Game);
  // Seconds since the run began. Real time is not capped by the frame: it counts a sleep in full.
  static double now(TimeBase base = TimeBase::Game);
  static std::int64_t frame();

  static float timeScale();
  static void set_timeScale(float scale);

 private:
  friend class FrameLoop;

  static void BeginFrame(double elapsed);
  // True while another physics step is due, which then counts as begun.
  static bool NextPhysicsStep();
};
