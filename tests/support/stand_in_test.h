#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/scene/scenes.h"
#include "platform/files.h"
#include "support/game_test.h"

// For playing the platform's sheets by touch. The game is one button, "Game", that fills the screen, and the
// package holds only what the test puts there.
class StandInTest : public GameTest {
 protected:
  StandInTest() {
    options.platform.contentFolder = folder.path() / "content";
    options.firstScene = "Bare";
    options.registerMore = [] {
      Scenes::Register("Bare", [](Scene& scene) {
        SceneObject& game = scene.Add("Game");
        game.Add<Canvas>(10'000);
        game.Add<Image>();
        game.Add<Button>();
      });
    };
  }

  void PackageFile(const std::string& file_name, std::string_view bytes) const {
    files::WriteWhole(options.platform.contentFolder / "packaged" / file_name, bytes);
  }

  // Also runs the frames in which the service answers.
  void Choose(std::string_view path) {
    driver->TapWhenReady(path);
    driver->Frames(2);
  }
};
