#pragma once

#include "engine/core/application.h"
#include "engine/scene/component.h"
#include "platform/device.h"

// Fixes the frame rate and the way the device is held.
class GameSettings final : public Component {
 public:
  void Started() override {
    Application::set_targetFrameRate(30);
    Device::LockToLandscape();
  }
};
