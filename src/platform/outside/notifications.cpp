/*
 * Stores a list of notifications in one record and divides them by the clock into those to come
 * and those already shown. Nothing is held in memory: changes go through Update and queries
 * through All, and both read the record afresh. IsStillToCome alone draws the line between the two
 * groups, so at a given moment an entry belongs to exactly one of them.
 */
#include "platform/outside/notifications.h"

#include <nlohmann/json.hpp>

#include "platform/device_clock.h"
#include "platform/service_record.h"

// The repeat interval is saved as its number, so reordering Repeat would change the meaning of
// records already written.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotification, alertBody, repeatInterval, title, tickerText, hasAction,
                                   fireDate)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Notifications::Types, alert, sound)

namespace {

using nlohmann::json;
using List = std::vector<LocalNotification>;

constexpr std::string_view RECORD = "notifications";

// The kinds of notice the player allowed, and every notification that is neither cancelled nor cleared.
struct Record {
  Notifications::Types types;
  List schedule;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Record, types, schedule)

List All() { return service_record::Read<Record>(RECORD).schedule; }

void Update(const std::function<void(Record&)>& change) {
  Record record = service_record::Read<Record>(RECORD);
  // Taken before the change, so that a change without effect, such as clearing an empty list,
  // costs no write.
  const json before = record;
  change(record);
  if (json(record) != before) service_record::Write(RECORD, record);
}

bool IsStillToCome(const LocalNotification& notification) {
  // A repeating notification is to come whatever its date, so ClearShown leaves it and CancelAll
  // removes it. A date equal to the current second counts as shown.
  return notification.repeatInterval != LocalNotification::Repeat::None ||
         notification.fireDate > DeviceClock::unixSeconds();
}

}  // namespace

void Notifications::RegisterTypes(Types types) {
  Update([&](Record& record) { record.types = types; });
}

void Notifications::Schedule(const LocalNotification& notification) {
  Update([&](Record& record) { record.schedule.push_back(notification); });
}

void Notifications::CancelAll() {
  Update([](Record& record) { std::erase_if(record.schedule, IsStillToCome); });
}

void Notifications::ClearShown() {
  Update([](Record& record) { std::erase_if(record.schedule, std::not_fn(IsStillToCome)); });
}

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
