#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/template.h"

// A panel of the device's own, as a phone shows for an alert or a purchase. It stands above every scene as
// "System/<name>", outlives scene changes, and takes all touches and the back key while it is open.
class SystemSheet final : public Component {
 public:
  // A press closes the sheet and then runs the action. The button is "System/<sheet>/<name>".
  struct Choice {
    std::string name;
    std::string label;
    std::function<void()> action;
  };

  struct Content {
    std::string name;
    // A picture in "ui/system/".
    std::string icon;
    std::string title;
    std::string message;
    float width = 520;
    // Builds what stands between the message and the buttons, inside the sheet's margins.
    Recipe body;
    float bodyHeight = 0;
    // The back key chooses this one.
    std::optional<Choice> cancel;
    std::optional<Choice> confirm;
  };

  static constexpr float MARGIN = 32;

  static SystemSheet& Show(const Content& content);

 private:
  void Build(const Content& content);
  void AddButtons(const Content& content, Vec2 corner);
  void Choose(const std::function<void()>& action);
};
