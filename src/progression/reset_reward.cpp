/*
 * Trades the player's quest progress for diamonds. The stars are added up over the three quest
 * families, then the quest rows are deleted and the first quests opened again, while the wallet
 * receives its new gold and diamonds. The number of resets lives in the preferences. Caches and
 * listeners are brought up to date only after the trade has gone through.
 */
#include "progression/reset_reward.h"

#include "app/base/game_data_manager.h"
#include "data/user_data.h"
#include "engine/core/saturate.h"
#include "platform/preference_store.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/quests/daily_quest_model.h"
#include "progression/quests/event_quest_model.h"
#include "progression/quests/quest_family.h"
#include "progression/quests/stage_quest_model.h"
#include "progression/upgradable_parameter_model.h"
#include "progression/wallet_trade.h"

namespace {

constexpr const char* RESET_NUM_KEY = "RESET_NUM";
constexpr int DIAMONDS_WITHOUT_UPGRADE = 250;
// Until the player wins something richer, videos and absences pay by this quest's gold.
constexpr QuestKey BASE_GOLD_QUEST{1, 1, 0};

// Each star pays the quest's red diamonds once: a quest worth 2 with three stars adds 6. `Rows`
// has to filter first, since `mst()` throws for a quest that the master data dropped.
template <class Family>
std::int64_t CalculateDiamondNum() {
  std::int64_t sum = 0;
  for (const auto& row : Family::Rows(Family::Cleared())) {
    sum += std::int64_t{row.mst()->red_diamond_num} * QuestHelper::IteratedBitcount(row.clear_status);
  }
  return sum;
}

// With the progress goes the last quest's bonus: the next playthrough earns it again.
void StartOver(SQLiteConnection& save) {
  // The deletes must come before the `Initialize` calls. Opening a quest keeps a row that is
  // already there, so an old, cleared first quest would otherwise survive the reset.
  save.DeleteAll<TblQuest>();
  save.DeleteAll<TblDailyQuest>();
  save.DeleteAll<TblEventQuest>();
  StageQuestModel::ResetStageProgress();
  save.DeleteAll<TblStageReward>();

  StageQuestModel::Initialize();
  DailyQuestModel::Initialize();
  EventQuestModel::InitializeAtOnce();
  save.Execute("UPDATE t_user_unit SET unit_level = 1, current_level_group_index = 0;");
  GameConfig::LastQuestClearBonus::SetGetBonus(GameConfig::LastQuestClearBonus::NONE);
}

}  // namespace

const GameConfig::ResetRewardConfig& ResetReward::config() {
  return GameDataManager::instance()->config.resetRewardConfig;
}

// Set the action by assigning through the reference. An empty one is skipped.
std::function<void()>& ResetReward::onResetProgress() {
  static const RunLocal<std::function<void()>> action;
  return *action;
}

ResetReward::OnChangeResetCount& ResetReward::onChangeResetCount() {
  static const RunLocal<OnChangeResetCount> event;
  return *event;
}

int ResetReward::GetResetNum() { return PreferenceStore::GetInt(RESET_NUM_KEY, 0); }

void ResetReward::AddResetNum(int val) {
  // The sum is taken in 64 bits and then clamped, so a count at the top of `int` stays there
  // instead of overflowing.
  PreferenceStore::SetInt(RESET_NUM_KEY, ClampToInt32(std::int64_t{GetResetNum()} + val));
}

void ResetReward::SetResetNum(int val) {
  PreferenceStore::SetInt(RESET_NUM_KEY, val);
  onChangeResetCount()(val);
}

std::int64_t ResetReward::EstimateGetDiamondNum() {
  // The minimum is added before the upgrade's percentage, so it grows too: 40 from stars plus a
  // minimum of 10 pays 75 at a rate of 150.
  const std::int64_t sum = CalculateDiamondNum<MainQuests>() + CalculateDiamondNum<DailyQuests>() +
                           CalculateDiamondNum<EventQuests>() + config().minDiamondNum;
  return SaturatingScale(
      {sum, UpgradableParameterModel::instance().GetValueToLong(UpgradeID::RESET_RED_DIAMOND_RATE)}, 100);
}

int ResetReward::GetNormalDiamondNum() {
  UpgradableParameterModel& upgrades = UpgradableParameterModel::instance();
  if (!upgrades.HasUnlocked(UpgradeID::NORMAL_DIAMOND_IN_RESET)) return DIAMONDS_WITHOUT_UPGRADE;
  return TruncateToInt32(upgrades.GetValue(UpgradeID::NORMAL_DIAMOND_IN_RESET));
}

// Saves of earlier versions paid a reset's reward first, noting the reset in the wallet, and stored the
// progress afterwards.
void ResetReward::FinishInterruptedReset() {
  // `pendingReset` is the count that the reset was to reach. With 5 pending and 4 stored, the
  // progress is wiped and the count becomes 5. With 5 stored already, the wipe is skipped, so
  // progress made since then survives, and only the note is cleared.
  const int pending = UserData::CreateInstance().pendingReset;
  if (pending == 0) return;
  TradeWithWallet(
      [pending] {
        if (pending > GetResetNum()) StartOver(UserDB());
        PreferenceStore::SetInt(RESET_NUM_KEY, std::max(pending, GetResetNum()));
      },
      [](UserData& wallet) { wallet.pendingReset = 0; });
}

std::int64_t ResetReward::ResetProgressAndAddReward() {
  // Both values are read before the trade: the stars are gone once `StartOver` has run, and a
  // missing base quest throws while nothing has changed yet.
  const std::int64_t red = EstimateGetDiamondNum();
  const int base_gold = MainQuests::GetQuest(BASE_GOLD_QUEST)->base_gold;

  TradeWithWallet(
      [] {
        StartOver(UserDB());
        PreferenceStore::SetInt(RESET_NUM_KEY, ClampToInt32(std::int64_t{GetResetNum()} + 1));
      },
      [&](UserData& wallet) {
        // The gold is replaced, not added to, while both kinds of diamonds are added to what the
        // player has.
        wallet.set_gold(GetResetInitialGold());
        wallet.AddDiamond(GetNormalDiamondNum());
        wallet.AddRedDiamond(red);
      });

  PlayerCardDataModel::CacheUnitData(true);
  // `GetMaxBaseGold` can only raise this value, so the reset has to lower it here.
  GameDataManager::instance()->maxBaseGold = base_gold;
  if (const auto action = onResetProgress()) action();
  onChangeResetCount()(GetResetNum());
  return red;
}
