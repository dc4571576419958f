/*
 * Keeps the event quests through EventQuests, with the event id as the first part of the key,
 * under two separate notions of open. GetOpenEvent goes by the start time and decides whose first
 * quest the two initializers open. IsOpendEvent goes by a stored preference, which SetOpenEvent
 * sets and BuyOpenEvent sets against payment.
 */
#include "progression/quests/event_quest_model.h"

#include "platform/device_clock.h"
#include "platform/preference_store.h"
#include "progression/quests/quest_family.h"
#include "progression/wallet_trade.h"

namespace {

void OpenFirstQuest(const MstEvent& event) { EventQuests::Open({event.event_id, 1, 0}); }

std::string UnlockedKey(int event_id) { return fmt::format("EVENT_OPEN_{}", event_id); }

}  // namespace

std::vector<MstEvent> EventQuestModel::GetOpenEvent() {
  return MasterDB()
      .Table<MstEvent>()
      .Where(&MstEvent::start_at, Is::AtMost, DeviceClock::unixSeconds())
      .ToList();
}

Routine EventQuestModel::Initialize() {
  // Taken once and kept for the whole routine, which pauses after each event. An event that starts
  // in the meantime is left for a later run.
  const std::vector<MstEvent> events = GetOpenEvent();
  for (const MstEvent& event : events) {
    OpenFirstQuest(event);
    co_await NextFrame();
  }
}

void EventQuestModel::InitializeAtOnce() { std::ranges::for_each(GetOpenEvent(), OpenFirstQuest); }

void EventQuestModel::ClearQuest(const MstEventQuest& quest) { EventQuests::OpenNextInChain(quest); }

QuestList EventQuestModel::GetOpenQuest(int event_id, Difficulty dif) {
  return EventQuests::List(event_id, static_cast<int>(dif));
}

std::shared_ptr<MstEventQuest> EventQuestModel::GetEventQuest(const TblEventQuest& row) {
  return EventQuests::GetQuest(row.key());
}

int EventQuestModel::GetMaxBaseGold() { return EventQuests::MaxBaseGold(EventQuests::Cleared()); }

bool EventQuestModel::IsOpendEvent(int event_id) {
  return PreferenceStore::GetBool(UnlockedKey(event_id), false);
}

void EventQuestModel::SetOpenEvent(int event_id) { PreferenceStore::SetBool(UnlockedKey(event_id), true); }

void EventQuestModel::BuyOpenEvent(const MstEvent& event) {
  TradeWithWallet([&] { SetOpenEvent(event.event_id); },
                  [&](UserData& wallet) { wallet.AddRedDiamond(-event.diamond_num); });
}
