#include "progression/cards/store_gasha.h"

#include <algorithm>

#include "app/base/game_data_manager.h"
#include "data/data_services2.h"
#include "data/user_data.h"
#include "engine/core/saturate.h"
#include "progression/achievement_manager.h"
#include "progression/cards/gasha_utility.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/rewards/reward_utility.h"
#include "progression/rewards/weekly_bonus.h"

namespace {

std::optional<MstGasha> SellerOf(const std::string& product_id) {
  for (const MstGasha& mst : MstGasha::GetAllGasha()) {
    if (mst.gasha_store_id() == product_id || mst.gasha_store_id_10() == product_id) return mst;
  }
  return std::nullopt;
}

// Stores both the cards and the receipt, or neither.
std::vector<TblUserUnit> DrawAgainst(const std::string& receipt, const MstGasha& mst, int count) {
  try {
    auto transaction = UserDB().BeginTransaction();
    UserDB().Insert(TblStoreReceipt{receipt});
    std::vector<TblUserUnit> units = GashaUtility::DoGacha(mst, count);
    if (!units.empty()) transaction.Commit();
    return units;
  } catch (...) {
    PlayerCardDataModel::CacheUnitData(true);  // The cache may have run ahead of what was rolled back.
    throw;
  }
}

// The wallet holds a receipt only once it is saved with it, so a delivery whose save failed pays at the next.
std::optional<std::int64_t> PayBonusIfOwed(const std::string& receipt) {
  UserData& wallet = UserData::CreateInstance();
  if (std::ranges::count(wallet.paidReceipts, receipt) != 0) return std::nullopt;
  const std::int64_t bonus = StoreGasha::BonusGold();
  wallet.SaveWith([&](UserData& paid) {
    paid.AddGold(bonus);
    paid.paidReceipts.push_back(receipt);
  });
  return bonus;
}

}  // namespace

std::optional<StoreGasha::Goods> StoreGasha::Credit(const std::string& product_id,
                                                    const std::string& receipt) {
  const std::optional<MstGasha> mst = SellerOf(product_id);
  if (!mst) return std::nullopt;
  const bool ten_draw = mst->gasha_store_id() != product_id;

  Goods goods;
  if (!UserDB().Find<TblStoreReceipt>(receipt)) {
    goods.units = DrawAgainst(receipt, *mst, ten_draw ? GashaUtility::TEN_DRAW : 1);
    if (goods.units.empty()) return std::nullopt;
    AchievementManager::instance().AddValueAndCheckAchieved(AchievementType::PayingGashaNum,
                                                            std::ssize(goods.units));
  }
  if (ten_draw) goods.bonusGold = PayBonusIfOwed(receipt);
  return goods;
}

std::int64_t StoreGasha::BonusGold() {
  return SaturatingMultiply(
      2, RewardUtility::GetVideoAdGold(GameDataManager::instance()->maxBaseGold, WeeklyBonus::instance()));
}
