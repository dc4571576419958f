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
#include "progression/wallet_trade.h"

namespace {

std::optional<MstGasha> SellerOf(const std::string& product_id) {
  for (const MstGasha& mst : MstGasha::GetAllGasha()) {
    if (mst.gasha_store_id() == product_id || mst.gasha_store_id_10() == product_id) return mst;
  }
  return std::nullopt;
}

}  // namespace

// The receipt, the cards, their count and the bonus land together. Saves of earlier versions stored the
// cards and the bonus apart, so a receipt may have its cards and still owe its bonus; the wallet lists the
// receipts whose bonus it holds. What is owed is decided inside the trade, from the rows and the wallet as it
// finds them once an earlier credit of the same receipt, whose commit had failed, has been settled.
std::optional<StoreGasha::Goods> StoreGasha::Credit(const std::string& product_id,
                                                    const std::string& receipt) {
  const std::optional<MstGasha> mst = SellerOf(product_id);
  if (!mst) return std::nullopt;
  const bool ten_draw = mst->gasha_store_id() != product_id;

  Goods goods;
  const bool credited = TradeWithWallet(
      [&] {
        if (UserDB().Find<TblStoreReceipt>(receipt)) return true;
        UserDB().Insert(TblStoreReceipt{receipt});
        goods.units = GashaUtility::DoGacha(*mst, ten_draw ? GashaUtility::TEN_DRAW : 1);
        if (goods.units.empty()) return false;
        AchievementManager::instance().AddValueAndCheckAchieved(AchievementType::PayingGashaNum,
                                                                std::ssize(goods.units));
        return true;
      },
      [&](UserData& wallet) {
        if (!ten_draw || std::ranges::count(wallet.paidReceipts, receipt) != 0) return;
        goods.bonusGold = BonusGold();
        wallet.AddGold(*goods.bonusGold);
        wallet.paidReceipts.push_back(receipt);
      });
  if (!credited) return std::nullopt;
  return goods;
}

std::int64_t StoreGasha::BonusGold() {
  return SaturatingMultiply(
      2, RewardUtility::GetVideoAdGold(GameDataManager::instance()->maxBaseGold, WeeklyBonus::instance()));
}
