#pragma once

// Times the frames of a host that plays in real time, on a clock that goes on while the machine is suspended.
class FramePacer final {
 public:
  FramePacer();

  // The seconds since the last call.
  double TakeElapsed();
  // Keeps a steady beat. A late frame moves the beat; it is not made up for.
  void SleepUntilDue(int frames_per_second);

 private:
  double _lastTaken;
  double _due;
};
