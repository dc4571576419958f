#pragma once

#include "app/base/singleton_component.h"
#include "platform/device.h"

// Asked before anything that needs the internet.
class NetworkConnection final : public SingletonComponent<NetworkConnection> {
 public:
  // Nothing writes or reads it: every question goes to the device.
  bool isConnected = false;

  void Created() override { object().SurviveSceneLoads(); }

  bool IsConnected() const { return Device::reachability() != Reachability::NotReachable; }
};
