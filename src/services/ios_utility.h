#pragma once

class IOSUtility final {
 public:
  // -1 on every other system.
  static float GetiOSVersion() { return -1; }
};
