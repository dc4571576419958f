#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/outside/notifications.h"

// Answers the app's leaving and returning. Leaving starts the gold earned while away and, unless the player
// has said no, schedules three reminders; either way the earlier reminders go. It lives on the boot object.
class Veltra2Application final : public Component {
 public:
  static LocalNotification CreateNotificationData(const std::string& body, int addDay);
  static LocalNotification CreateTestNotificationData(const std::string& body, int second);
  static void DidReceiveLocalNotificationEvent(const LocalNotification& notification);

  void Paused(bool paused) override;
};
