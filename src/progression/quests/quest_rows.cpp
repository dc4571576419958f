// What the quest rows do, apart from the hooks of the main stages, which have a file of their own.

#include "data/rows/quest_rows.h"

#include <algorithm>

#include "app/base/game_data_manager.h"
#include "app/base/localize_id_converter.h"
#include "app/base/localize_services.h"
#include "progression/quests/daily_quest_model.h"
#include "progression/quests/event_quest_model.h"
#include "progression/quests/quest_family.h"
#include "progression/result_data.h"

namespace {

// Only the key and the boss flag are set, and the difficulty is 0. For gold or diamonds, read the
// master row through `MainQuests` instead.
MstQuest NormalBoss(int stage_id, int quest_id) {
  MstQuest boss({stage_id, quest_id, 0});
  boss.is_boss = true;
  return boss;
}

}  // namespace

const MstQuest GameConfig::LAST_QUEST = NormalBoss(13, 9);
const MstQuest GameConfig::RESET_POINT_QUEST = NormalBoss(6, 9);

// The cast gives null for an event, daily or PvP quest and when no quest is set, so none of these
// match. Difficulty is not compared: stage 3, quest 2 matches on Normal and Hard alike.
bool GameDataManager::IsSameQuest(const StageQuestData& data) const {
  const auto* main_quest = dynamic_cast<const MstQuest*>(quest.get());
  return main_quest != nullptr && main_quest->stage_id == data.stageId &&
         main_quest->quest_id == data.questId;
}

// `best` refers to the manager's own field, so asking also raises the shared maximum: with 300
// held, a quest of 250 returns 300, and one of 400 stores and returns 400. It never goes down
// here; a progress reset lowers it.
int IMstQuest::GetMaxBaseGold() const {
  int& best = GameDataManager::instance()->maxBaseGold;
  return best = std::max(best, base_gold);
}

std::string MstQuest::GetTitleText() const {
  return LocalizeServices::instance()->GetText(LocalizeIdConverter::ToQuestTextId(stage_id, quest_id));
}

// Orders by stage, then by quest, and leaves difficulty out: 2-9 comes before 3-1. Null sorts
// before every quest.
int MstQuest::CompareTo(const MstQuest* other) const {
  if (other == nullptr) return 1;
  const auto order = std::pair(stage_id, quest_id) <=> std::pair(other->stage_id, other->quest_id);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

// Throws when the master data has dropped the quest, so take rows from `MainQuests::Rows`, which
// leaves such rows out.
std::shared_ptr<IMstQuest> TblQuest::mst() const { return MainQuests::GetQuest(key()); }
// The reference points into the map shared for the run. A change made through it reaches the
// database with the next `Save` of this quest.
ITblBestTime& TblQuest::quest_best_time() const { return MainQuests::BestTimeOf(key()); }
void TblQuest::Save() const { MainQuests::Save(*this); }

std::string MstEventQuest::GetTitleText() const {
  return LocalizeServices::instance()->GetText(LocalizeIdConverter::ToEventQuestTextId(event_id, quest_id));
}

void MstEventQuest::OnFirstQuestClear(ResultData& data) {
  if (is_boss) data.setShowQuestSelected = false;
  EventQuestModel::ClearQuest(*this);
}

// Neither the status nor the result matters: any clear of the boss records the event as finished.
void MstEventQuest::OnGameClear(ClearStatus, ResultData&) {
  if (is_boss) UserDB().InsertOrReplace(TblEventQuestAllClearHistory{event_id});
}

std::shared_ptr<IMstQuest> TblEventQuest::mst() const { return EventQuests::GetQuest(key()); }
ITblBestTime& TblEventQuest::quest_best_time() const { return EventQuests::BestTimeOf(key()); }
void TblEventQuest::Save() const { EventQuests::Save(*this); }

std::string MstDailyQuest::GetTitleText() const {
  return LocalizeServices::instance()->GetText(LocalizeIdConverter::ToDailyQuestTextId(day, quest_id));
}

void MstDailyQuest::OnFirstQuestClear(ResultData&) { DailyQuestModel::ClearQuest(*this); }

std::shared_ptr<IMstQuest> TblDailyQuest::mst() const { return DailyQuests::GetQuest(key()); }
ITblBestTime& TblDailyQuest::quest_best_time() const { return DailyQuests::BestTimeOf(key()); }
void TblDailyQuest::Save() const { DailyQuests::Save(*this); }
