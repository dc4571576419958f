#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

// An X server of the test's own, with no window manager. `DISPLAY` names it for as long as it lives.
class VirtualDisplay final {
 public:
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

 private:
  pid_t _server = 0;
  std::optional<std::string> _formerDisplay;
};
