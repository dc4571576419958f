/*
 * Draws the day's products at random from the cached master pieces, prices them and sells them.
 * The products and the copies bought today are the same rows, held in the history table and in
 * tblHistoryCache, which products() fills on first use and UpdateHistory keeps in step. A purchase
 * through Buy fixes the price, then BuyProduct adds the copy and the count in one transaction, and
 * the wallet is charged in the same trade.
 */
#include "progression/equipment/equipment_shop_model.h"

#include <algorithm>

#include "app/base/application_time.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "progression/equipment/equipment_model.h"
#include "progression/wallet_trade.h"

namespace {

using History = TblEquipmentShopDailyHistory;

const MstEquipment& Piece(int id) {
  if (const MstEquipment* piece = EquipmentModel::GetCachedMstEquipment(id)) return *piece;
  throw std::out_of_range("the empty slot is not for sale");
}

bool IsWeekend() {
  constexpr int SUNDAY = 0, SATURDAY = 6;
  const int day = DateTimeExtention::DayOfWeek(ApplicationTime::instance()->GetDateTime());
  return day == SUNDAY || day == SATURDAY;
}

}  // namespace

EquipmentShopModel& EquipmentShopModel::instance() {
  static const RunLocal<EquipmentShopModel> model;
  return *model;
}

void EquipmentShopModel::DrawDailyProducts() {
  ClearHistoryData();
  // A rarity with too few pieces is left out whole and the others are still drawn: with only two
  // pieces of rarity 1, a weekday has three products.
  SelectProducts(1, 3);
  SelectProducts(2, 2);
  SelectProducts(3, 1);
  if (!IsWeekend()) return;
  SelectProducts(4, 1);
  SelectProducts(5, 1);
}

bool EquipmentShopModel::SelectProducts(int rarity, int num) {
  std::vector<int> candidates;
  for (const auto& [id, piece] : EquipmentModel::cacheMst()) {
    if (piece.rarity == rarity) candidates.push_back(id);
  }
  if (std::ssize(candidates) < num) return false;

  auto transaction = UserDB().BeginTransaction();
  for (int selected = 0; selected < num; ++selected) {
    const auto picked = candidates.begin() + Random::Range(0, static_cast<int>(candidates.size()));
    UpdateHistory({.equipment_id = *picked});
    // Taken out so that it cannot be drawn again; UpdateHistory would overwrite its row and the
    // day would be one product short.
    candidates.erase(picked);
  }
  transaction.Commit();
  return true;
}

void EquipmentShopModel::ClearHistoryData() {
  UserDB().DeleteAll<History>();
  // Dropped together with the rows, or products() would go on offering the old day's pieces.
  tblHistoryCache.reset();
}

History EquipmentShopModel::GetHistory(int id) {
  const auto found = std::ranges::find(products(), id, &History::equipment_id);
  return found != products().end() ? *found : History{.equipment_id = id};
}

void EquipmentShopModel::UpdateHistory(const History& history) {
  const auto found = std::ranges::find(products(), history.equipment_id, &History::equipment_id);
  UserDB().InsertOrReplace(history);
  if (found != products().end()) {
    *found = history;
  } else {
    products().push_back(history);
  }
}

std::int64_t EquipmentShopModel::GetCost(int id) {
  const MstEquipmentShop& prices = shopDataDictionary.Get(Piece(id).rarity);
  const std::int64_t owned = EquipmentModel::GetCachedTblEquipment(id)->num;
  const std::int64_t bought = GetHistory(id).num;
  // With 100 to begin with, 3 owned at 10 each and 2 bought at 50 each, the price is 100 + 30 +
  // 100 = 230. Buying one raises both counts, so the next costs 290.
  return ClampToInt32(SaturatingAdd(prices.initial_cost + owned * prices.add_cost_by_possession_num,
                                    bought * prices.add_cost_by_purchasing_num));
}

void EquipmentShopModel::BuyProduct(int id) {
  const RewardEquipment copy{Piece(id), 1};
  const History bought{id, ClampToInt32(std::int64_t{GetHistory(id).num} + 1)};
  try {
    auto transaction = UserDB().BeginTransaction();
    EquipmentModel::InsertOrReplaceTblEquipment(copy);
    UpdateHistory(bought);
    transaction.Commit();
  } catch (...) {
    // The caches have run ahead of what was rolled back.
    ReadProductsAgain();
    EquipmentModel::CacheData(true);
    throw;
  }
}

std::vector<History>& EquipmentShopModel::products() {
  if (!tblHistoryCache) tblHistoryCache = UserDB().Table<History>().ToList();
  return *tblHistoryCache;
}

void EquipmentShopModel::Buy(int id) {
  const std::int64_t price = GetCost(id);
  TradeWithWallet([&] { BuyProduct(id); }, [price](UserData& wallet) { wallet.AddRedDiamond(-price); });
}
