/*
 * Spaces out the video offers, fixes what each one pays and pays it once watched. A countdown in
 * the preferences decides whether a win gets an offer; when it has run out, a kind is drawn and
 * its amount or item is written into the offer. Payment later reads that offer and works nothing
 * out again, so the player gets what was shown. An equipment offer draws from the candidates in
 * `rate`, so `CacheRate` has to run before the battle ends.
 */
#include "progression/rewards/reward_utility.h"

#include "engine/core/random.h"
#include "engine/core/run.h"
#include "engine/core/saturate.h"
#include "platform/preference_store.h"
#include "progression/achievement_manager.h"
#include "progression/equipment/equipment_model.h"
#include "progression/reset_reward.h"
#include "progression/rewards/gold_calculator.h"
#include "progression/rewards/weekly_bonus.h"
#include "progression/upgradable_parameter_model.h"
#include "progression/wallet_trade.h"

namespace {

// The countdown outlives the run under this key. Under a new key it would read as 0, and the next
// win would bring an offer.
constexpr const char* WINS_UNTIL_OFFER_KEY = "VIDEOAD";
constexpr int INTERVAL_BEFORE_RESET = 5;
constexpr float OFFER_DIAMONDS = 250.0f;

const RunLocal<std::vector<EquipmentModel::EquipmentRate>> rate;

std::int64_t VideoAdDiamonds(const WeeklyBonus& config) {
  const auto percentage =
      UpgradableParameterModel::instance().GetValueToLong(UpgradeID::DIAMOND_GET_CHANCE_VALUE_RATE);
  // With a bonus rate of 2 and an upgrade at 120 percent, 2 * 250 * 120 / 100 gives 600 diamonds.
  return TruncateToInt64(config.videoAdsDiamondRate() * OFFER_DIAMONDS * static_cast<float>(percentage) /
                         100.0f);
}

}  // namespace

void RewardUtility::CacheRate(int id, int upgradableParameLevel) {
  *rate = EquipmentModel::GetEquipmentRate(id, ClampToInt32(std::int64_t{upgradableParameLevel} - 1));
}

std::optional<VideoAdUIArgument> RewardUtility::CreateVideoAdUIArgument(
    ClearStatus clearStatus, std::int64_t baseGold, const WeeklyBonus& config,
    const GameConfig::ResetRewardConfig& resetConfig, std::function<void()> onNext) {
  const int wins_left = PreferenceStore::GetInt(WINS_UNTIL_OFFER_KEY, 0);
  // A stored 2 goes to 1 and then to 0 on two wins without an offer, and the third win gets one. A
  // player with nothing stored gets an offer on the first win.
  if (!EnumExtentions::HasFlags(clearStatus, ClearStatus::Cleared) || wins_left > 0) {
    PreferenceStore::SetInt(WINS_UNTIL_OFFER_KEY, wins_left - 1);
    return std::nullopt;
  }
  auto offer = CreateArgument(baseGold, config, std::move(onNext));
  const int interval =
      ResetReward::GetResetNum() == 0 ? INTERVAL_BEFORE_RESET : resetConfig.videoAdIntervalNumAfterReset;
  // The upper end is left out: an interval of 5 draws 0 to 4 wins to wait. It is drawn anew even
  // when the equipment roll gave no offer, so the next win does not simply try again.
  PreferenceStore::SetInt(WINS_UNTIL_OFFER_KEY, Random::Range(0, interval));
  return offer;
}

std::optional<VideoAdUIArgument> RewardUtility::CreateArgument(std::int64_t baseGold,
                                                               const WeeklyBonus& config,
                                                               std::function<void()> onNext) {
  const int kinds = EquipmentModel::EnableUseEquipment() ? 3 : 2;
  // 300 divides by both 2 and 3, which keeps the chances equal: 150 numbers for each of two kinds,
  // or 100 for each of three. The remainder becomes the kind, so the enum's numbering decides
  // which kinds take part.
  VideoAdUIArgument offer{.reward = static_cast<VideoAdRewardType>(Random::Range(0, 300) % kinds),
                          .OnNext = std::move(onNext)};
  switch (offer.reward) {
    case VideoAdRewardType::Gold:
      offer.value = GetVideoAdGold(baseGold, config);
      break;
    case VideoAdRewardType::Diamond:
      offer.value = VideoAdDiamonds(config);
      break;
    case VideoAdRewardType::Equipment:
      offer.equipment = EquipmentModel::GetRewardEquipment(*rate);
      if (!offer.equipment) return std::nullopt;
      break;
  }
  return offer;
}

std::int64_t RewardUtility::GetVideoAdGold(std::int64_t baseGold, const WeeklyBonus& config) {
  return GoldCalculator::CalculateVideoAdGoldNew(
      baseGold, GoldCalculator::ToPercentage(config.videoAdsGoldRate()),
      UpgradableParameterModel::instance().GetValueToLong(UpgradeID::GOLD_GET_CHANCE_VALUE_RATE));
}

void RewardUtility::PayVideoAd(const VideoAdUIArgument& offer) {
  TradeWithWallet(
      [&] {
        AchievementManager::instance().AddValueAndCheckAchieved(AchievementType::ShowVideoAdInADay, 1);
        // An equipment offer without an item throws here, inside the trade, and the counted video
        // is dropped with it.
        if (offer.reward == VideoAdRewardType::Equipment)
          EquipmentModel::InsertOrReplaceTblEquipment(offer.equipment.value());
      },
      [&](UserData& wallet) {
        if (offer.reward == VideoAdRewardType::Gold) wallet.AddGold(offer.value);
        if (offer.reward == VideoAdRewardType::Diamond) wallet.AddDiamond(offer.value);
      });
}
