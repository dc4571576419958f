#include "desktop.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/base/start_failure_screen.h"
#include "engine/audio/audio_device.h"
#include "engine/core/run.h"
#include "engine/frame_loop.h"
#include "engine/window/window.h"
#include "platform/device.h"
#include "platform/packaged_resources.h"

namespace {

void Play(Game::Options options) {
  Game game(std::move(options));
  Window window{std::string(Device::PRODUCT_NAME)};
  if (const Sprite icon = PackagedResources::LoadPicture("ui/app_icon")) window.SetIcon(*icon);
  const AudioDevice sound;
  window.Play([&](double elapsed) { game.Step(elapsed); });
}

// Started from a desktop, the player would see no standard error: a window like the game's says why, until it
// is closed. Where none opens, as with no display, standard error has said all there is to say.
void ShowStartFailure(const std::exception_ptr& error) {
  const Run run;
  try {
    Window window{std::string(Device::PRODUCT_NAME)};
    StartFailureScreen::Show(StartFailureScreen::WordsFor(error));
    window.Play(FrameLoop::Step);
  } catch (const std::exception&) {
    // No display, or no typeface: there is no other way to say it.
  }
}

}  // namespace

int PlayOnDesktop(int argc, char** argv, Game::Options options) {
  std::string data_folder, settings_file;
  options.seed = std::random_device()();

  CLI::App command_line(fmt::format("Veltra ({}), a card and lane battle game", Device::PRODUCT_NAME));
  command_line.set_version_flag("--version", fmt::format("Veltra {}", Device::APP_VERSION));
  command_line.add_option("--data-dir", data_folder, "Where the player's data lives ($XDG_DATA_HOME/veltra)")
      ->type_name("DIR");
  command_line.add_option("--settings", settings_file, "An operator's settings, as JSON")->type_name("FILE");
  command_line.add_option("--seed", options.seed, "Fixes the random numbers")->type_name("N");
  CLI11_PARSE(command_line, argc, argv);

  try {
    options.platform.dataFolder = data_folder;
    options.platform.opensLinks = true;
    if (!settings_file.empty()) options.platform.settings = Settings::Load(settings_file);
    Play(std::move(options));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "veltra: {}\n", error.what());
    ShowStartFailure(std::current_exception());
    return EXIT_FAILURE;
  }
}
