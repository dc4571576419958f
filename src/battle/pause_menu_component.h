#pragma once

#include "engine/scene/component.h"
#include "ui/screen_interfaces.h"

// The overlay "Pause". Restart and retreat load their scene without the loading overlay, and store nothing of
// the battle. The back key resumes, as the menu's own button does: closed alone, the menu would leave the
// battle stopped with nothing on the screen to say so.
class PauseMenuComponent final : public Component, public IOverlayUIContorller, public IOverlayUIBack {
 public:
  // Fights the same quest again, with what its loading has prepared.
  static void RestartBattle();

  void Show(const std::any& data) override;
  void Hide() override {}

  void OnBackKey() override { OnClickClose(); }

  void OnClickClose();
  void OnClickRestart() { RestartBattle(); }
  void OnClickQuit();
};
