// What winning a quest of a main stage sets off: unlocks, achievements, reports and the stage's star rewards.

#include <algorithm>

#include "app/base/game_config.h"
#include "app/base/game_preference.h"
#include "data/save_transaction.h"
#include "data/user_data.h"
#include "engine/core/saturate.h"
#include "platform/preference_store.h"
#include "progression/achievement_manager.h"
#include "progression/cards/multiple_deck_manager.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/equipment/equipment_model.h"
#include "progression/quests/quest_family.h"
#include "progression/quests/stage_quest_model.h"
#include "progression/reset_reward.h"
#include "progression/result_data.h"
#include "progression/upgradable_parameter_model.h"
#include "services/veltra_analytics.h"
#include "services/veltra_ranking.h"

namespace {

// On any difficulty.
bool IsFinalBoss(const MstQuest& quest) {
  return quest.is_boss && quest.stage_id == GameConfig::LAST_QUEST.stage_id;
}

// None unless a score can be reported now.
Ref<VeltraRanking> SignedInRanking() {
  const Ref<VeltraRanking> ranking = VeltraRanking::instance();
  return ranking && ranking->IsAvailable() && ranking->IsAuthenticated() ? ranking : nullptr;
}

void ReportLowLevelClear() {
  // Put off until the save is committed, so a win that is rolled back is not reported. Whether the
  // player is signed in is looked up then and not now.
  SaveTransaction::AfterCommit([] {
    if (const auto ranking = SignedInRanking()) RunDetached(*ranking, ranking->SendLowLevelClear());
  });
}

void ReportFirstBossClear(const MstQuest& boss) {
  // Each kind of unit in the deck counts once, however many cards of it there are.
  float levels = 0, rarities = 0, kinds = 0;
  for (const TblUserDeck& cards :
       PlayerCardDataModel::GetDeck(MultipleDeckManager::instance()->GetDeckId())) {
    const TblUserUnit* unit = PlayerCardDataModel::GetCachedTblUserUnit(cards.unit_id);
    if (unit == nullptr) continue;
    levels += static_cast<float>(unit->unit_level);
    rarities += static_cast<float>(unit->GetMstUnit().rarity);
    ++kinds;
  }
  // A deck with no units found would divide by zero; with 1 here both averages come out as 0. Two
  // kinds at levels 10 and 20 average 15.
  kinds = std::max(kinds, 1.0f);
  const UserData& wallet = UserData::CreateInstance();
  // The captures are worked out here and not after the commit. This hook runs inside
  // StoreProgress, before the rewards of the battle are paid, so the gold and diamonds reported
  // are those held before them.
  SaveTransaction::AfterCommit([stage = boss.stage_id, difficulty = boss.difficulty,
                                resets = ResetReward::GetResetNum(), level = levels / kinds,
                                rarity = rarities / kinds, gold = wallet.gold(), diamond = wallet.diamond()] {
    VeltraAnalytics::instance()->SendFirstQuestClear(stage, difficulty, resets, level, rarity, gold, diamond);
  });
}

// None when the roll gives nothing, which leaves the reward for a later win.
std::optional<RewardEquipment> GrantStarReward(const std::vector<MstEquipmentRewardData>& pool,
                                               const MstEquipmentRewardDataWeight& weight) {
  const int level = TruncateToInt32(
      UpgradableParameterModel::instance().GetValue(UpgradeID::UNLOCK_EQUIPMENT_AND_CHANGE_RATE));
  // Pool and weight come from CacheEquipmentData; the level only rules out candidates whose
  // reset_num it does not exceed. An empty pool gives no reward.
  const auto reward = EquipmentModel::GetRewardEquipment(
      EquipmentModel::GetEquipmentRate(pool, weight, EquipmentModel::cacheMst(), level));
  if (reward) EquipmentModel::InsertOrReplaceTblEquipment(*reward);
  return reward;
}

}  // namespace

void MstQuest::OnFirstQuestClear(ResultData& data) {
  // Opens the next quest on every first win, boss or not. OnFinishClearProcess relies on this
  // having happened when it checks whether the stage is complete.
  StageQuestModel::ClearQuest(*this);
  if (!is_boss) return;
  data.setShowQuestSelected = false;
  if (IsFinalBoss(*this)) {
    using Bonus = GameConfig::LastQuestClearBonus;
    if (!Bonus::HasGetBonus()) Bonus::SetGetBonus(Bonus::AVAILABLE);
    PreferenceStore::SetBool(GamePreference::TITLE_IMAGE_CHANGE, true);
    ReportLowLevelClear();
  }
  ReportFirstBossClear(*this);
}

// The leaderboard ranks the sum over a whole difficulty, so only players who have finished it take part.
void MstQuest::OnUpdateBestTime(float) {
  const auto ranking = SignedInRanking();
  if (!ranking) return;
  const MstQuest last({GameConfig::LAST_QUEST.stage_id, GameConfig::LAST_QUEST.quest_id, difficulty});
  // The final boss passes without a lookup, because this hook runs before StoreProgress saves the
  // row of the win.
  if (!IsFinalBoss(*this) && !StageQuestModel::IsCleared(last)) return;

  float total = 0;
  for (const TblQuest& row : MainQuests::Rows(MainQuests::All().Where(&TblQuest::difficulty, difficulty))) {
    total += row.best_time();
  }
  SaveTransaction::AfterCommit([ranking, total, difficulty = difficulty] {
    if (ranking) ranking->SendTime(total, difficulty);
  });
}

void MstQuest::OnGameClear(ClearStatus, ResultData&) {
  // Runs on every win over a boss, and a repeat changes nothing. Beating the boss of stage 3 shows
  // stage 4; without a row for the next stage the update matches none.
  if (is_boss) UserDB().Execute("UPDATE t_stage SET is_show=1 WHERE stage_id=?", {stage_id + 1});

  AchievementManager& achievements = AchievementManager::instance();
  // This and the full-star number are set to a total counted anew, whereas the daily number grows
  // by one with every win, replays included.
  achievements.SetValueAndCheckAchieved(AchievementType::StageClearNum,
                                        StageQuestModel::GetCleardQuestCount());
  achievements.AddValueAndCheckAchieved(AchievementType::QuestClearNumInADay, 1);
  achievements.SetValueAndCheckAchieved(AchievementType::FullStarNum,
                                        StageQuestModel::GetFullStarQuestCount());

  if (stage_id != 0) return;
  if (is_boss) GamePreference::SetBool(GamePreference::PrefKey::TutorialClear, true);
  if (quest_id == 1) PreferenceStore::SetBool(GamePreference::FIRST_MAIN_QUEST_CLEAR, false);
}

void MstQuest::OnFinishClearProcess(ResultData& data) {
  // Runs on every win, so a star reward that is still owed, because equipment was locked or the
  // roll gave nothing, is tried again here.
  TblStageReward paid =
      UserDB().Find<TblStageReward>(stage_id, difficulty).value_or(TblStageReward{stage_id, difficulty});
  if (paid.has_get_one_star_reward && paid.has_get_full_star_reward) return;
  if (IsFinalBoss(*this)) {
    PreferenceStore::SetBool(GamePreference::UNLOCK_ADDITIONAL_QUEST, true);
    ReportLowLevelClear();
  }
  if (!EquipmentModel::EnableUseEquipment()) return;

  // A first win has opened the next quest by now, so all open quests are won only once the boss has fallen.
  const auto rows = MainQuests::Rows(MainQuests::InGroup(stage_id, difficulty));
  const auto all = [&rows](auto won) { return std::ranges::all_of(rows, won); };
  // A quest that has been opened but not won has a status of 0, so one such row holds back both
  // rewards.
  const auto cleared = [](const TblQuest& row) {
    return row.clear_status >= static_cast<int>(ClearStatus::Cleared);
  };
  const auto full_star = [](const TblQuest& row) {
    return row.clear_status == static_cast<int>(QuestHelper::FULL_STAR);
  };
  auto transaction = UserDB().BeginTransaction();
  if (!paid.has_get_one_star_reward && all(cleared)) {
    data.oneStarReward = GrantStarReward(oneStar, weight);
    paid.has_get_one_star_reward = data.oneStarReward.has_value();
  }
  // Checked on its own, so a stage finished with three stars throughout can pay both rewards in
  // one win.
  if (!paid.has_get_full_star_reward && all(full_star)) {
    data.fullStarReward = GrantStarReward(fullStar, weight);
    paid.has_get_full_star_reward = data.fullStarReward.has_value();
  }
  // Stored in the same transaction as the equipment, so a reward and the mark that it has been
  // given cannot part.
  UserDB().InsertOrReplace(paid);
  transaction.Commit();
}

// Has to run before the win is settled, as it loads what GrantStarReward draws from. Without a
// master row the pools stay as they are, and an empty one leaves the star reward unpaid.
void MstQuest::CacheEquipmentData() {
  const auto pools = MasterDB().Find<MstStageReward>(stage_id, difficulty);
  if (!pools) return;
  oneStar = EquipmentModel::LoadRewardPool(pools->one_star_reward_equipment_data_id);
  fullStar = EquipmentModel::LoadRewardPool(pools->full_star_reward_equipment_data_id);
  resetNum = ResetReward::GetResetNum();
  weight = EquipmentModel::LoadRewardWeight(resetNum);
}
