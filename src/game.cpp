/*
 * Starts a run of the game, forwards each step to the frame loop and sets the pause at the end.
 */
#include "game.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "app/base/storage_failure.h"
#include "battle/battle_readers.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/frame_loop.h"
#include "engine/scene/scenes.h"
#include "scenes/scene_catalog.h"

namespace {

void OpenPlatform(Platform::Options options) {
  try {
    Platform::Open(std::move(options));
  } catch (const std::exception& error) {
    if (IsStorageFailure(std::current_exception())) {
      // One line, as every message that stops the start is, with the cause kept for whoever shows it.
      std::string words(LACK_OF_STORAGE);
      std::erase(words, '\n');
      std::throw_with_nested(std::runtime_error(fmt::format("{}({})", words, error.what())));
    }
    // Any other failure goes on unchanged, with its own type.
    throw;
  }
}

}  // namespace

Game::Game(Options options) {
  Random::Seed(options.seed);
  OpenPlatform(std::move(options.platform));
  // Readers and scenes, also those from `registerMore`, are registered before the load, so that
  // the first scene can already use them.
  AddBattleReaders();
  RegisterScenes();
  if (options.registerMore) options.registerMore();
  Scenes::Load(options.firstScene);
}

Game::~Game() { Application::set_paused(true); }

void Game::Step(double elapsed_seconds) { FrameLoop::Step(elapsed_seconds); }
