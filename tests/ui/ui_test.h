#pragma once

#include "scenes/theme/theme.h"
#include "support/game_test.h"

// An empty screen stack on the real theme, for a test to put its own screens on.
class UITest : public GameTest {
 protected:
  UITest() {
    options.firstScene = "Screens";
    options.registerMore = [] {
      Scenes::Register("Screens", [](Scene& scene) { theme::ScreenStack(scene, "Canvas", 0); });
    };
  }

  static UIManager& stack() { return *UIManager::instance(); }
  static SceneObject& canvas() { return stack().object(); }
};
