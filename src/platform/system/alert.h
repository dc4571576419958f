#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"

class SystemSheet;

// The device's alert: a message that stays until its one button, "System/Alert/OK", is pressed. A routine
// waits for that with `co_await`.
class Alert final {
 public:
  static Alert Show(std::string title, std::string message, std::string button,
                    std::function<void()> on_pressed = {});

  bool isOpen() const { return static_cast<bool>(_sheet); }
  auto operator co_await() const {
    return Until([this] { return !isOpen(); });
  }

 private:
  explicit Alert(Ref<SystemSheet> sheet) : _sheet(std::move(sheet)) {}

  Ref<SystemSheet> _sheet;
};
