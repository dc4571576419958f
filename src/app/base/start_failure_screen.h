#pragma once

#include <exception>
#include <string>

#include "engine/scene/component.h"

// What the player reads when the game cannot start at all: why, in Japanese, on a card of the device's alert,
// and one button, 終了. It asks nothing of the data folder or the content, either of which may be what
// failed, only the typeface: it draws its own corners. The button and the back key quit the application.
class StartFailureScreen final : public Component {
 public:
  struct Words {
    std::string title;
    std::string message;
    // The cause as the program gives it, in small type, where the game has no words of its own for it.
    std::string detail;
  };

  // A full disk or a folder that cannot be written, another copy of the game on the same data folder, or
  // anything else.
  static Words WordsFor(const std::exception_ptr& error);

  // Over everything else of the run, as "System/StartFailure".
  static StartFailureScreen& Show(const Words& words);

 private:
  void Build(const Words& words);
};
