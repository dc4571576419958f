#pragma once

#include <string>

#include "devtools/dev_tools.h"
#include "support/player.h"

// The whole game with the developer tools.
class DevTest : public PlayerTest {
 protected:
  DevTest() { options.registerMore = AddDevTools; }

  // From the title page or the map.
  void OpenTool(const std::string& name) {
    driver->TapWhenReady("DevTools");
    driver->WaitScene("Dev");
    driver->TapWhenReady("Menu/" + name);
    driver->Frames(2);
  }
};
