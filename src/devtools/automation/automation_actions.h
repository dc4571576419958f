#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "devtools/automation/ui_automation_manager.h"

class Button;

// The auto-player's script for one scene. It presses the screens' real buttons from code, finding them by
// their paths, with fixed waits in between.
class BaseAutomationSceneAction {
 public:
  // What a script needs is not there. It ends the script, and is no fault.
  class Missing final : public std::runtime_error {
   public:
    explicit Missing(const std::string& what) : std::runtime_error("there is no " + what) {}
  };

  explicit BaseAutomationSceneAction(UIAutomationManager& owner) : manager(owner) {}
  virtual ~BaseAutomationSceneAction() = default;

  virtual std::string_view sceneName() const = 0;
  virtual Routine Step() = 0;

 protected:
  // These throw `Missing`.
  SceneObject& ObjectAt(const std::string& path) const;
  Button& ButtonAt(const std::string& path) const;
  static void PressLastButton(const SceneObject& parent);

  Ref<UIAutomationManager> manager;
};

// The menus: starts the newest quest of the newest stage, or else raises units until the gold or the items
// for a limit break run out.
class TitleAutomationAction final : public BaseAutomationSceneAction {
 public:
  using BaseAutomationSceneAction::BaseAutomationSceneAction;

  std::string_view sceneName() const override { return "Title"; }
  Routine Step() override;

 private:
  Routine StartQuest();
  Routine RaiseUnits();
  // Both are false when the player cannot pay.
  Task<bool> TryLevelUp();
  Task<bool> TryLimitBreak();
  // Presses "OK" below `answers` if it can be pressed, and else "Cancel". True for the first.
  bool Confirm(const std::string& answers) const;
};

// A battle: waits for its end and, after a win, presses through the result and the rewards. The fighting is
// left to the game's own auto-play.
class CardAutomationAction final : public BaseAutomationSceneAction {
 public:
  using BaseAutomationSceneAction::BaseAutomationSceneAction;

  std::string_view sceneName() const override { return "Card"; }
  Routine Step() override;
};

// A story: taps on and on.
class StoryAutomationAction final : public BaseAutomationSceneAction {
 public:
  using BaseAutomationSceneAction::BaseAutomationSceneAction;

  std::string_view sceneName() const override { return "Story"; }
  Routine Step() override;
};
