#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct LocalNotification {
  enum class Repeat { None, Daily, Weekly };

  std::string alertBody;
  Repeat repeatInterval = Repeat::None;
  std::string title;
  std::string tickerText;
  bool hasAction = true;
  // Unix seconds on the device's clock.
  std::int64_t fireDate = 0;

  bool operator==(const LocalNotification&) const = default;
};

// The stand-in for the device's local notifications. It keeps the schedule in the data folder; a desktop has
// nothing that would wake for them while the game is closed.
class Notifications final {
 public:
  struct Types {
    bool alert = false;
    bool sound = false;
  };

  static void RegisterTypes(Types types);
  static void Schedule(const LocalNotification& notification);
  // Cancels those that are still to come.
  static void CancelAll();
  // Takes away those whose time has come.
  static void ClearShown();

  // Both in the order in which they were scheduled.
  static std::vector<LocalNotification> scheduled();
  static std::vector<LocalNotification> shown();
};
