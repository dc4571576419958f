#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/rows/quest_rows.h"
#include "data/rows/stage_rows.h"

// The player's way through the main stages: which stages show on the map, which quests are open and how far
// each is cleared. All of it lives in the user database.
class StageQuestModel final {
 public:
  // Opens the very first quest, unless it is open already.
  static void Initialize();
  // Opens what follows a first win: the next quest, and after a boss the next difficulty and the next stage.
  static void ClearQuest(const MstQuest& quest);
  // Hides every stage but the first.
  static void ResetStageProgress();
  // Pays the red diamonds for the last quest and marks them taken, as one trade.
  static void TakeLastQuestClearBonus(int diamonds);

  // Every stage in order, shown or not.
  static std::vector<TblStage> GetOpenStages();
  static std::optional<TblStage> GetStage(int stage_id);
  // Always has all three difficulties, whose lists may be empty.
  static std::map<QuestDifficulty, QuestList> GetOpenQuests(int stage_id);

  static bool IsCleared(const MstQuest& quest);
  static int GetCleardQuestCount();
  static int GetFullStarQuestCount();
  // The highest base gold among the cleared quests of a difficulty; 0 when there are none.
  static int GetMaxBaseGoldQuestInClear(int difficulty);

  // The master rows, which last for the run. A missing one is an error.
  static std::shared_ptr<MstQuest> GetCachedQuest(const TblQuest& row);
  static const MstStage& GetCachedStage(const TblStage& row);

  static int ToKey(int stage_id, int quest_id, int difficulty) {
    return QuestKey{stage_id, quest_id, difficulty}.Packed();
  }
  static int ToKey(const TblQuest& row) { return row.key().Packed(); }
};
