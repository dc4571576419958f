#include "app/loading/veltra2_application.h"

#include "app/base/application_time.h"
#include "app/base/console.h"
#include "app/base/game_data_manager.h"
#include "app/base/option_data.h"
#include "app/base/storage_failure.h"
#include "platform/device.h"
#include "platform/device_clock.h"
#include "progression/rewards/leave_gold.h"

namespace {

constexpr int SECONDS_A_DAY = 24 * 60 * 60;

void RecordLeaving() {
  const ApplicationTime& time = *ApplicationTime::instance();
  // Before the time is known, the moment would be 1970 and the absence worth the most there is.
  if (!time.isKnown()) return;
  LeaveGold::instance()
      .SetConfig(GameDataManager::instance()->config.leaveGoldConfig)
      .SaveDateTime(time.GetTime());
}

}  // namespace

LocalNotification Veltra2Application::CreateNotificationData(const std::string& body, int addDay) {
  return CreateTestNotificationData(body, addDay * SECONDS_A_DAY);
}

LocalNotification Veltra2Application::CreateTestNotificationData(const std::string& body, int second) {
  return {.alertBody = body,
          .title = std::string(Device::PRODUCT_NAME),
          .tickerText = body,
          .hasAction = false,
          .fireDate = DeviceClock::unixSeconds() + second};
}

void Veltra2Application::DidReceiveLocalNotificationEvent(const LocalNotification& notification) {
  Console::Log(notification.alertBody);
}

// The player is on the way out or just back, and did nothing that could be stored: a disk that keeps nothing
// costs the reminders or the leave moment, which a fault line tells, and each goes on without the other.
void Veltra2Application::Paused(bool paused) {
  StoreIfPossible("clearing the reminders", [] {
    Notifications::ClearShown();
    Notifications::CancelAll();
  });
  if (!paused) return;
  StoreIfPossible("recording the leave moment", RecordLeaving);
  if (!OptionData::GetEnableNotification()) return;
  StoreIfPossible("scheduling the reminders", [] {
    Notifications::RegisterTypes({.alert = true, .sound = true});
    for (const int days : {1, 3, 7}) {
      Notifications::Schedule(CreateNotificationData("宝箱を空けて、ダイヤを手に入れよう！", days));
    }
  });
}
