/*
 * Makes the game fail to start and checks the screen that the player gets instead. `FailedStart`
 * catches the error of a real start, or a test builds one by hand. `ExpectScreen` turns it into
 * words, shows them in a run of its own, checks their place and wording, and then leaves by the
 * way the test passes in.
 */
#include "app/base/start_failure_screen.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "app/base/storage_failure.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/core/application.h"
#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "engine/frame_loop.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "game.h"
#include "support/failing_store.h"
#include "support/temporary_folder.h"

namespace {

using testing::HasSubstr;

// Another copy of the game, in a process of its own, that has the data folder for as long as it lives.
class OtherCopy final {
 public:
  explicit OtherCopy(const Platform::Options& options) {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("no pipe");
    _process = fork();
    // The child opens the data folder, reports with one byte and sleeps until it is killed.
    // `_Exit` keeps it from running the exit handlers it inherited from the test process.
    if (_process == 0) {
      const Run run;
      Platform::Open(options);
      if (write(ready[1], "!", 1) == 1) pause();
      std::_Exit(1);
    }
    // Closed before reading: if the child ends without a report, `read` then meets the end of the
    // pipe and returns 0, where an open write end here would keep it waiting for ever.
    close(ready[1]);
    char opened = 0;
    _opened = read(ready[0], &opened, 1) == 1;
    close(ready[0]);
  }
  // Waiting after the kill makes sure that the child has ended and its files are closed before the
  // test goes on, and leaves no zombie behind.
  ~OtherCopy() {
    kill(_process, SIGKILL);
    waitpid(_process, nullptr, 0);
  }
  // A copy would kill and wait for the same process a second time.
  OtherCopy(const OtherCopy&) = delete;
  OtherCopy& operator=(const OtherCopy&) = delete;

  bool opened() const { return _opened; }

 private:
  pid_t _process = 0;
  bool _opened = false;
};

class StartFailureScreenTest : public testing::Test {
 protected:
  static constexpr double FRAME = 1.0 / 30.0;

  // The error of a start that must fail, as the desktop catches it.
  std::exception_ptr FailedStart() {
    try {
      const Game game(options);
    } catch (...) {
      return std::current_exception();
    }
    ADD_FAILURE() << "the game started";
    return nullptr;
  }

  // Shows the screen for the error in a run of its own, and hands its texts to `check`.
  static void ExpectScreen(const std::exception_ptr& error, const std::function<void(std::string)>& check,
                           const std::function<void()>& end) {
    // The `::` is needed because the fixture inherits a private member function called `Run` from
    // `testing::Test`, which would hide the engine's class.
    const ::Run run;
    StartFailureScreen::Show(StartFailureScreen::WordsFor(error));
    FrameLoop::Step(FRAME);

    std::string shown;
    const Rect screen{{0, 0}, SCREEN_SIZE};
    for (const Ref<Text>& text : Scenes::Find("System/StartFailure")->GetAllInChildren<Text>()) {
      shown += text->text + "\n";
      const Rect box = Canvas::ScreenRect(text->object());
      // The intersection equals the box only if the whole box lies on the screen.
      EXPECT_EQ(box.Intersect(screen), box) << text->text;
      EXPECT_LE(text->layout().size().x, box.width() + 0.5f) << text->text;
      EXPECT_LE(text->layout().size().y, box.height() + 0.5f) << text->text;
    }
    check(shown);

    // Checked before `end`, so that the quit seen afterwards is known to come from it.
    EXPECT_FALSE(Application::quitting());
    end();
    // `end` leaves its last input in the queue, so frames have to run before it can take effect.
    FrameLoop::Step(FRAME);
    FrameLoop::Step(FRAME);
    EXPECT_TRUE(Application::quitting());
    EXPECT_THAT(Faults::all(), testing::IsEmpty());
  }

  static void PressQuit() {
    const Vec2 button = Canvas::ScreenRect(*Scenes::Find("System/StartFailure/Quit")).center();
    Input::QueuePointerDown(Input::MOUSE, button);
    // Puts the press and the release in different frames. The release is left for the steps in
    // `ExpectScreen`.
    FrameLoop::Step(FRAME);
    Input::QueuePointerUp(Input::MOUSE, button);
  }

  // Must be declared before `options`, whose initialiser reads its path.
  TemporaryFolder folder;
  Game::Options options{.platform = {.dataFolder = folder.path() / "data"}};
};

TEST_F(StartFailureScreenTest, ANewFolderOnAFullDiskSaysSoInJapanese) {
  // Lives outside the block so that the error outlasts the full disk, which is over before the
  // screen is shown.
  std::exception_ptr error;
  {
    const FullDisk full;
    error = FailedStart();
  }
  ExpectScreen(
      error,
      [](const std::string& shown) {
        EXPECT_THAT(shown, HasSubstr(STORAGE_FAILURE_TITLE));
        EXPECT_THAT(shown, HasSubstr(LACK_OF_STORAGE));
        EXPECT_THAT(shown, testing::Not(HasSubstr("preferences"))) << "the player's words only";
      },
      PressQuit);
}

TEST_F(StartFailureScreenTest, ASecondCopyOnTheSameFolderIsToldToCloseTheOther) {
  const OtherCopy other(options.platform);
  // Without this, a child that failed to open the folder would leave it free, and the start would
  // fail to fail for an unrelated reason.
  ASSERT_TRUE(other.opened());
  ExpectScreen(
      FailedStart(),
      [](const std::string& shown) {
        EXPECT_THAT(shown, HasSubstr("ゲームはすでに起動しています"));
        EXPECT_THAT(shown, HasSubstr("そちらを閉じてから"));
        EXPECT_THAT(shown, testing::Not(HasSubstr("already running")));
      },
      Input::QueueBack);
}

TEST_F(StartFailureScreenTest, AnyOtherCauseStandsInSmallTypeAndStaysInsideTheScreen) {
  std::string cause = "settings.json: \"colour\" is no setting";
  // Sixty lines of 300 letters overflow any plain layout, so the size checks in `ExpectScreen` do
  // the real work here. The start of the cause must still be readable.
  for (int line = 0; line < 60; ++line) cause += "\n" + std::string(300, 'x');
  ExpectScreen(
      std::make_exception_ptr(std::runtime_error(cause)),
      [](const std::string& shown) {
        EXPECT_THAT(shown, HasSubstr("ゲームを開始できませんでした"));
        EXPECT_THAT(shown, HasSubstr("\"colour\" is no setting"));
      },
      PressQuit);
}

}  // namespace
