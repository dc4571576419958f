#include "platform/outside/notifications.h"

#include <nlohmann/json.hpp>

#include "platform/device_clock.h"
#include "platform/service_record.h"

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotification, alertBody, repeatInterval, title, tickerText, hasAction,
                                   fireDate)

namespace {

using nlohmann::json;
using List = std::vector<LocalNotification>;

constexpr std::string_view RECORD = "notifications";

List All() { return service_record::Read(RECORD).value("schedule", List()); }

void Update(const char* key, json value) {
  json record = service_record::Read(RECORD);
  if (record.value(key, json::array()) == value) return;
  record[key] = std::move(value);
  service_record::Write(RECORD, record);
}

bool IsStillToCome(const LocalNotification& notification) {
  return notification.repeatInterval != LocalNotification::Repeat::None ||
         notification.fireDate > DeviceClock::unixSeconds();
}

}  // namespace

void Notifications::RegisterTypes(Types types) {
  Update("types", {{"alert", types.alert}, {"sound", types.sound}});
}

void Notifications::Schedule(const LocalNotification& notification) {
  List all = All();
  all.push_back(notification);
  Update("schedule", all);
}

void Notifications::CancelAll() { Update("schedule", shown()); }

void Notifications::ClearShown() { Update("schedule", scheduled()); }

List Notifications::scheduled() {
  List all = All();
  std::erase_if(all, std::not_fn(IsStillToCome));
  return all;
}

List Notifications::shown() {
  List all = All();
  std::erase_if(all, IsStillToCome);
  return all;
}
