/*
 * Opens a window on a virtual display, lets the xdotool program act on it, and checks the input
 * and pauses that reach the game. The commands run on another thread, because the test's own
 * thread has to go on pumping events and running frames for them to have an effect.
 */
#include "engine/window/window.h"

#include <chrono>
#include <cstdlib>
#include <future>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "support/engine_test.h"
#include "support/virtual_display.h"

namespace {

// Notes each change of the pause with the frame and the real time at which it came.
class PauseLog final : public Component {
 public:
  struct Entry {
    bool paused;
    std::int64_t frame;
    double time;
  };
  std::vector<Entry> entries;
  std::function<void()> onPause;

  // Calling an empty std::function throws, so a test sets onPause before the first pause can come.
  void Paused(bool paused) override {
    entries.push_back({paused, Clock::frame(), Clock::now(TimeBase::Real)});
    if (paused) onPause();
  }
};

// In the actions, "%1" is the test's window.
std::future<int> Xdotool(const std::string& actions) {
  const std::string command = "xdotool search --sync --name WindowTest " + actions;
  // The future of std::async waits in its destructor until the command has ended, so a caller that
  // drops the result blocks right there.
  return std::async(std::launch::async, [command] { return std::system(command.c_str()); });
}

class WindowTest : public EngineTest {
 protected:
  // Runs frames while xdotool acts, until something has happened.
  bool PlayUntil(const std::string& actions, const std::function<bool()>& happened) {
    auto tool = Xdotool(actions);
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (; std::chrono::steady_clock::now() < give_up; _window.Draw()) {
      _window.PumpEvents();
      Frames();
      // The command also has to end with status 0; get waits for that.
      if (happened()) return tool.get() == 0;
    }
    return false;
  }

  VirtualDisplay _display;
  // Declared after the display, so the window is destroyed while its display still exists.
  Window _window{"WindowTest"};
};

TEST_F(WindowTest, MouseWheelAndEscapeReachTheGameThroughTheLetterbox) {
  ASSERT_TRUE(PlayUntil("windowmove %1 0 0 windowsize %1 568 520 windowfocus %1",
                        [] { return Renderer::current().pixelSize() == glm::ivec2(568, 520); }));

  ASSERT_TRUE(PlayUntil("mousemove 100 150 mousedown 1", Input::pressed));
  ASSERT_EQ(Input::touches().size(), 1u);
  // Across, 100 doubles to 200. The height fits a picture 640 high at half size, with y upward,
  // under a bar of 100 pixels: 640 - 2 * (150 - 100) = 540.
  EXPECT_LT(glm::distance(Input::touches()[0].position, Vec2(200, 540)), 2);
  EXPECT_TRUE(PlayUntil("mouseup 1", [] { return Input::touches().empty(); }));
  EXPECT_TRUE(PlayUntil("click 4", [] { return Input::wheel() == 1; }));
  EXPECT_TRUE(PlayUntil("key --window 0 Escape", Input::backPressed));
}

TEST_F(WindowTest, OffTheScreenTheGameIsPausedAndOnlyTheRealClockRuns) {
  PauseLog& log = AddRoot("Log").Add<PauseLog>();
  std::future<int> returning;
  // The way back is started from the pause itself, and the sleep makes the pause last at least the
  // half second checked below.
  log.onPause = [&] { returning = Xdotool("sleep 0.5 windowmap %1"); };
  // Kept in a variable, since a dropped future would wait here for the command before Play has
  // begun.
  const auto leaving = Xdotool("windowunmap %1");
  _window.Play([&](double elapsed) {
    FrameLoop::Step(elapsed);
    // The second entry is the return. The limit of 60 real seconds ends the loop if it never
    // comes.
    if (log.entries.size() == 2 || Clock::now(TimeBase::Real) > 60) Application::Quit();
  });

  ASSERT_EQ(log.entries.size(), 2u);
  const auto [left, back] = std::pair(log.entries[0], log.entries[1]);
  EXPECT_TRUE(left.paused && !back.paused);
  EXPECT_EQ(back.frame, left.frame + 1);
  EXPECT_GE(back.time - left.time, 0.5);
}

}  // namespace
