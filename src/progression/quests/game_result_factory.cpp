/*
 * Turns a won or lost battle into ResultData and, for a win, stores what it has earned. SettleWin
 * first has JudgeWin work out the stars, then makes one trade of two steps: StoreProgress updates
 * the player row and runs the quest's hooks, and the Pay functions fill the wallet and the result.
 * The quest, its player row and the last battle's outcome are shared through GameDataManager, so
 * the quest has to be set before a win is settled. A battle against an opponent's deck skips the
 * first step but still goes through the second.
 */
#include "progression/quests/game_result_factory.h"

#include "data/user_data.h"
#include "engine/core/saturate.h"
#include "progression/quests/pvp_quest.h"
#include "progression/rewards/drop_item_model.h"
#include "progression/rewards/gold_calculator.h"
#include "progression/rewards/reward_utility.h"
#include "progression/rewards/weekly_bonus.h"
#include "progression/upgradable_parameter_model.h"
#include "progression/wallet_trade.h"

namespace {

constexpr float FULL_STAR_DIAMONDS = 50.0f;

ClearStatus Judge(const IMstQuest& quest, const GameResultFactory::Victory& victory) {
  ClearStatus status = ClearStatus::Cleared;
  // This star needs a base that has lost no life at all. For the next one, exactly on the target
  // still counts: 60 seconds against a target of 60 earns it.
  if (victory.baseLife == victory.baseMaxLife) status |= ClearStatus::NoDamege;
  if (quest.target_time >= victory.time) status |= ClearStatus::ClearTargetTime;
  return status;
}

bool StoriesWereRead(const ITblBestTime& record) {
  return record.pre_quest_story_read && record.post_quest_story_read;
}

void StoreProgress(ITblQuest& row, ResultData& data) {
  IMstQuest& quest = *data.quest;
  const bool first_win = row.clear_status == 0;
  ITblBestTime& record = row.quest_best_time();
  // Taken before the record changes below: the old time would otherwise be the new one, and the
  // stories would already count as read.
  data.oldTime = record.best_time;
  data.isShowStory = first_win && !StoriesWereRead(record);
  data.isShowRetry = !first_win;
  record.pre_quest_story_read = record.post_quest_story_read = true;

  if (first_win) quest.OnFirstQuestClear(data);
  // The higher number and not the union: three stars must come from one battle.
  row.clear_status = std::max(row.clear_status, static_cast<int>(data.clearStatus));
  row.is_new = false;
  if (record.best_time > data.time) {
    record.best_time = data.time;
    quest.OnUpdateBestTime(data.time);
  }
  // Saved ahead of OnGameClear, because a main quest counts the cleared and full-star quests there
  // and this win has to be among them.
  row.Save();
  quest.OnGameClear(data.clearStatus, data);
}

void PayGold(UserData& wallet, ResultData& data) {
  const std::int64_t rate =
      UpgradableParameterModel::instance().GetValueToLong(UpgradeID::QUEST_GOLD_GET_RATE);
  data.gold = GoldCalculator::CalculateGold(data.clearStatus, data.quest->base_gold, rate);
  wallet.AddGold(TruncateToInt64(static_cast<float>(data.gold) * WeeklyBonus::instance().questGoldNumRate()));
}

void PayFullStarDiamonds(UserData& wallet, ResultData& data) {
  const float rate = UpgradableParameterModel::instance().GetValue(UpgradeID::FULL_STAR_BONUS_VALUE_RATE);
  // Fractions are dropped: a rate of 1.25 gives 62.5 and pays 62.
  data.diamond = TruncateToInt64(rate * FULL_STAR_DIAMONDS);
  wallet.AddDiamond(data.diamond);
}

void PayDrop(UserData& wallet, ResultData& data) {
  const std::int64_t rate =
      UpgradableParameterModel::instance().GetValueToLong(UpgradeID::DAILY_MISSION_ITEM_VALUE_RATE);
  std::optional<GetItemData> drop = DropItemModel::GetDropItem(data.quest->drop_item_id, rate);
  if (!drop || !drop->item) return;
  // The weekly rate goes into num itself, so the wallet and the result get the same number: 5 at a
  // rate of 1.5 become 7.
  drop->num = TruncateToInt32(static_cast<float>(drop->num) * WeeklyBonus::instance().dayOfWeekItemNumRate());
  wallet.AddItemNum(drop->item->id, drop->num);
  data.item = drop;
}

}  // namespace

ResultData GameResultFactory::JudgeWin(const Victory& victory) {
  const GameDataManager& game = *GameDataManager::instance();
  if (!game.quest) throw std::logic_error("a battle was won without a quest");
  // Against an opponent's deck there is nothing to judge by.
  const bool real_quest = dynamic_cast<const PvPQuest*>(game.quest.get()) == nullptr;
  return {.isWin = true,
          .time = victory.time,
          .quest = game.quest,
          .clearStatus = real_quest ? Judge(*game.quest, victory) : ClearStatus::Cleared,
          .setShowQuestSelected = true};
}

ResultData GameResultFactory::SettleWin(const Victory& victory) {
  GameDataManager& game = *GameDataManager::instance();
  ResultData data = JudgeWin(victory);
  IMstQuest& quest = *game.quest;
  bool first_full_star = false;

  // The progress, its counters and its rewards land together, or the battle is as if it had not been won.
  // Against an opponent's deck, the player row is whatever the last real quest left behind.
  const bool real_quest = dynamic_cast<const PvPQuest*>(&quest) == nullptr;
  if (real_quest && !game.t_quest) throw std::logic_error("a quest was won without its player row");
  // The rewards come after the progress and in this order, for they draw on one sequence of random numbers.
  TradeWithWallet(
      [&] {
        if (!real_quest) return;
        // Compared before StoreProgress raises the stored status, so the bonus is paid for the
        // first battle with three stars and not for later ones.
        first_full_star = QuestHelper::IteratedBitcount(data.clearStatus) == 3 &&
                          QuestHelper::IteratedBitcount(game.t_quest->clear_status) != 3;
        StoreProgress(*game.t_quest, data);
      },
      [&](UserData& wallet) {
        PayGold(wallet, data);
        if (first_full_star) PayFullStarDiamonds(wallet, data);
        if (quest.drop_item_id != 0) PayDrop(wallet, data);
        data.videoAds = RewardUtility::CreateVideoAdUIArgument(data.clearStatus, quest.GetMaxBaseGold(),
                                                               WeeklyBonus::instance(),
                                                               game.config.resetRewardConfig, nullptr);
        quest.OnFinishClearProcess(data);
      });
  // Set only once the trade has gone through; if it throws, the previous outcome stays.
  game.previousBattleStatus = GameDataManager::BattleStatus::Win;
  return data;
}

ResultData GameResultFactory::SettleLoss(float time) {
  GameDataManager& game = *GameDataManager::instance();
  // Without a player row the stories count as unread, so isShowStory is set.
  const bool stories_read = game.t_quest && StoriesWereRead(game.t_quest->quest_best_time());
  game.previousBattleStatus = GameDataManager::BattleStatus::Lose;
  return {.time = time, .quest = game.quest, .isShowStory = !stories_read};
}
