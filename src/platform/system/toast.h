#pragma once

#include <string>

// A line of text, "System/Toast", that shows for a moment near the bottom of the screen and takes no touch. A
// new one replaces the last.
class Toast final {
 public:
  static void Show(const std::string& message);
};
