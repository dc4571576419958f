/*
 * Moves the player through the main stages by adding quest rows: a quest is open when its row
 * exists, and `clear_status` tells how far it is cleared. `Initialize` adds the first row and
 * `ClearQuest` those that follow a win. The lists and totals go through `MainQuests`, which skips
 * rows whose master quest is gone.
 */
#include "progression/quests/stage_quest_model.h"

#include "app/base/game_config.h"
#include "data/master_cache.h"
#include "progression/quests/quest_family.h"
#include "progression/wallet_trade.h"

void StageQuestModel::Initialize() { MainQuests::Open({0, 1, 0}); }

// Beating boss 2-9 on difficulty 0 tries 2-1 on difficulty 1, 3-1 on difficulty 0 and, like any
// other win, the next number, 2-10. Those without a master row are passed over, and those already
// open keep their progress.
void StageQuestModel::ClearQuest(const MstQuest& quest) {
  const auto [stage, number, difficulty] = quest.key();
  if (quest.is_boss) {
    MainQuests::OpenIfItExists({stage, 1, difficulty + 1});
    MainQuests::OpenIfItExists({stage + 1, 1, difficulty});
  }
  MainQuests::OpenIfItExists({stage, number + 1, difficulty});
}

void StageQuestModel::ResetStageProgress() {
  // Stage 0 stays visible because `Initialize` opens its first quest.
  UserDB().Execute("UPDATE t_stage SET is_show = 0, is_new = 1 WHERE stage_id != 0;");
}

std::vector<TblStage> StageQuestModel::GetOpenStages() {
  return UserDB().Table<TblStage>().OrderBy(&TblStage::stage_id).ToList();
}

std::optional<TblStage> StageQuestModel::GetStage(int stage_id) { return UserDB().Find<TblStage>(stage_id); }

std::map<QuestDifficulty, QuestList> StageQuestModel::GetOpenQuests(int stage_id) {
  std::map<QuestDifficulty, QuestList> lists;
  for (const auto difficulty : {QuestDifficulty::Normal, QuestDifficulty::Hard, QuestDifficulty::VeryHard}) {
    lists[difficulty] = MainQuests::List(stage_id, static_cast<int>(difficulty));
  }
  return lists;
}

// A quest that was never opened has no row and counts as not cleared.
bool StageQuestModel::IsCleared(const MstQuest& quest) {
  const auto row = MainQuests::FindRow(quest.key());
  return row && row->clear_status != 0;
}

int StageQuestModel::GetCleardQuestCount() {
  return static_cast<int>(MainQuests::Rows(MainQuests::Cleared()).size());
}

int StageQuestModel::GetFullStarQuestCount() {
  const auto full_stars = MainQuests::All().Where(&TblQuest::clear_status, QuestHelper::FULL_STAR);
  return static_cast<int>(MainQuests::Rows(full_stars).size());
}

int StageQuestModel::GetMaxBaseGoldQuestInClear(int difficulty) {
  return MainQuests::MaxBaseGold(MainQuests::Cleared().Where(&TblQuest::difficulty, difficulty));
}

std::shared_ptr<MstQuest> StageQuestModel::GetCachedQuest(const TblQuest& row) {
  return MainQuests::GetQuest(row.key());
}

const MstStage& StageQuestModel::GetCachedStage(const TblStage& row) {
  // The cache outlives the call, which is what lets the function return a reference.
  static const RunLocal<MasterCache<MstStage, &MstStage::stage_id>> cachedStage;
  return cachedStage->Get(row.stage_id);
}

const MstStage& TblStage::mst() const { return StageQuestModel::GetCachedStage(*this); }

void StageQuestModel::TakeLastQuestClearBonus(int diamonds) {
  using Bonus = GameConfig::LastQuestClearBonus;
  TradeWithWallet([] { Bonus::SetGetBonus(Bonus::TAKEN); },
                  [diamonds](UserData& wallet) { wallet.AddRedDiamond(diamonds); });
}
