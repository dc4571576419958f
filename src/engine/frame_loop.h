#pragma once

// One frame of the game, short of drawing it. A host (the window, the driver, a test) queues its input, calls
// `Step` with the time that has passed, and draws if it cares to.
class FrameLoop final {
 public:
  // Does nothing once the application is quitting.
  static void Step(double elapsed_seconds);
};
