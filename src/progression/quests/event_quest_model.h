#pragma once

#include <memory>
#include <vector>

#include "data/rows/quest_rows.h"
#include "data/rows/stage_rows.h"
#include "engine/routines/routine.h"

// The events. Each is one chain of quests through the three difficulties, which appears at its start time and
// then stays for good.
class EventQuestModel final {
 public:
  // The events that have started by the device's clock.
  static std::vector<MstEvent> GetOpenEvent();

  // Opens the first quest of every started event, one event a frame.
  static Routine Initialize();
  // The same within the call, for use inside a transaction.
  static void InitializeAtOnce();
  // Opens the quest that follows a first win.
  static void ClearQuest(const MstEventQuest& quest);

  static QuestList GetOpenQuest(int event_id, Difficulty dif);
  static QuestList GetOpenQuest(const MstEvent& mstEvent, Difficulty dif) {
    return GetOpenQuest(mstEvent.event_id, dif);
  }
  // A missing master row is an error.
  static std::shared_ptr<MstEventQuest> GetEventQuest(const TblEventQuest& row);
  // The highest base gold among the cleared quests of all events; 0 when there are none.
  static int GetMaxBaseGold();

  // Whether the player has paid to unlock an event. A progress reset does not take that back.
  static bool IsOpendEvent(int event_id);
  static void SetOpenEvent(int event_id);
  // The same, paid for in the event's red diamonds, as one trade.
  static void BuyOpenEvent(const MstEvent& event);

  static int ToKey(int event_id, int quest_id, int difficulty) {
    return QuestKey{event_id, quest_id, difficulty}.Packed();
  }
  static int ToKey(const TblEventQuest& row) { return row.key().Packed(); }
};
