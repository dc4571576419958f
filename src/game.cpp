#include "game.h"

#include "battle/battle_readers.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/frame_loop.h"
#include "engine/scene/scenes.h"
#include "scenes/scene_catalog.h"

Game::Game(Options options) {
  Random::Seed(options.seed);
  Platform::Open(std::move(options.platform));
  AddBattleReaders();
  RegisterScenes();
  if (options.registerMore) options.registerMore();
  Scenes::Load(options.firstScene);
}

Game::~Game() { Application::set_paused(true); }

void Game::Step(double elapsed_seconds) { FrameLoop::Step(elapsed_seconds); }
