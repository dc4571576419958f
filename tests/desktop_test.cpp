/*
 * Runs the built program as a separate process and judges it by its exit status and by what it
 * writes to standard error. Each test passes a script to Shell, then reads the `errors` file that
 * `game` left in the fixture's folder. Tests that need a window hold a VirtualDisplay while the
 * script runs.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/files.h"
#include "support/temporary_folder.h"
#include "support/virtual_display.h"

namespace {

// Starts the real program from a shell, where it is called `game`.
class DesktopTest : public testing::Test {
 protected:
  int Shell(std::string_view script) const {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("veltra");
    // With `exec` the game replaces the shell running the function, so after `game &` the value of
    // $! is the game's own process and signals reach it. The doubled braces are fmt's escape for
    // single ones.
    const std::string command = fmt::format(
        "cd '{}'; unset WAYLAND_DISPLAY SDL_VIDEODRIVER; "
        "game() {{ exec '{}' --data-dir data \"$@\" 2>errors; }}; {}",
        _folder.path().string(), program.string(), script);
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string errors() const { return files::Read(_folder.path() / "errors"); }

 private:
  TemporaryFolder _folder;
};

TEST_F(DesktopTest, WhatStopsTheStartIsOneLineAndAFailure) {
  const std::pair<std::string_view, std::string> cases[] = {
      {"unset DISPLAY; game", "display"},
      {"export DISPLAY=unix:54321 DBUS_SESSION_BUS_ADDRESS=disabled:; game", "display"},
      {"unset DISPLAY; echo '{\"colour\": 1}' > odd.json; game --settings odd.json", "colour"},
  };
  for (const auto& [script, cause] : cases) {
    EXPECT_EQ(Shell(script), 1) << script;
    // The pattern must match the whole text, so a second line fails too.
    EXPECT_THAT(errors(), testing::MatchesRegex("veltra: [^\n]*" + cause + "[^\n]*\n")) << script;
  }
}

TEST_F(DesktopTest, OpensAWindowAndEndsCleanlyWhenAskedTo) {
  const VirtualDisplay display;
  // If the game fails, its own status ends the script; xdotool's result counts only after a clean
  // end.
  const int status = Shell(
      "game & timeout 60 xdotool search --sync --onlyvisible --class veltra >/dev/null; "
      "found=$?; kill $!; wait $! && exit $found");
  EXPECT_EQ(status, 0) << errors();
}

TEST_F(DesktopTest, ASecondCopyOnTheSameFolderSaysSoInAWindowAndEndsInFailure) {
  const VirtualDisplay display;
  // Closing its window, as a termination signal does, ends the second copy.
  const int status = Shell(
      "windows() { xdotool search --onlyvisible --class veltra | wc -l; }; "
      "game & first=$!; timeout 60 xdotool search --sync --onlyvisible --class veltra >/dev/null; "
      "game & second=$!; tries=0; "
      "while [ $(windows) -lt 2 ] && [ $tries -lt 600 ]; do sleep 0.1; tries=$((tries + 1)); done; "
      "shown=$(windows); kill -TERM $second; wait $second; ended=$?; kill $first; wait $first; "
      "[ $shown = 2 ] || exit 10; exit $ended");
  // A 10 here means two windows were not counted within 600 tries of 0.1 seconds.
  EXPECT_EQ(status, 1) << errors();
  EXPECT_THAT(errors(), testing::MatchesRegex("veltra: [^\n]*already running[^\n]*\n"));
}

}  // namespace
