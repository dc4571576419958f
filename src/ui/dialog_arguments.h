#pragma once

#include <functional>
#include <string>

// What a stock dialog or a scrolling text dialog shows. An empty text leaves its label as it was.
struct DialogArguments {
  std::string text;
  std::string cancelText = "いいえ";
  std::string okText = "はい";
  std::function<void()> okCallback;
  std::function<void()> cancelCallback;
  // Whether OK can be pressed.
  bool okButtonState = true;
};
