#pragma once

// What the game asks of whatever hosts it (the window, the driver, a test), and what that host tells back.
class Application final {
 public:
  // No further frame runs; the host ends the run.
  static void Quit();
  static bool quitting();

  static int targetFrameRate();
  static void set_targetFrameRate(int frames_per_second);

  // The host's word that the app has left the screen or is back. A change reaches every active component.
  static void set_paused(bool paused);
  static bool paused();
};
