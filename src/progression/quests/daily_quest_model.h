#pragma once

#include <memory>

#include "data/rows/quest_rows.h"

// The day-of-week quests: seven chains, from Sunday (0) to Saturday (6), each running through the three
// difficulties. All seven always exist; the map offers the one of the day.
class DailyQuestModel final {
 public:
  // Opens the first quest of every day, unless it is open already.
  static void Initialize();
  // Opens the quest that follows a first win.
  static void ClearQuest(const MstDailyQuest& quest);

  // The day of the week of the trusted UTC date, whatever the device's time zone.
  static int GetCurrentDay();
  static QuestList GetOpenQuest(int day, int difficulty);
  // The highest base gold among the cleared quests of all days; 0 when there are none.
  static int GetMaxBaseGold();

  // A missing master row is an error.
  static std::shared_ptr<MstDailyQuest> GetCachedQuest(const TblDailyQuest& row);

  static int ToKey(int day, int quest_id, int difficulty) {
    return QuestKey{day, quest_id, difficulty}.Packed();
  }
  static int ToKey(const TblDailyQuest& row) { return row.key().Packed(); }
};
