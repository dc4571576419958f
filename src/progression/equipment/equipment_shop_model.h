#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/master_cache.h"
#include "data/rows/equipment_rows.h"

// The equipment shop: a handful of products that is drawn anew each day, at prices that rise with every copy
// owned and every copy bought that day. Payment is up to the shop's page.
class EquipmentShopModel final {
 public:
  static EquipmentShopModel& instance();

  // Replaces the products with a new day's: six, and two rare ones more at the weekend by the trusted UTC
  // date.
  void DrawDailyProducts();
  // Adds `num` different pieces of a rarity to the products. False, and adds none, when there are too few.
  bool SelectProducts(int rarity, int num);
  void ClearHistoryData();

  std::vector<TblEquipmentShopDailyHistory> LoadProducts() { return products(); }
  // With no copies bought when the piece is not a product today.
  TblEquipmentShopDailyHistory GetHistory(int id);
  void UpdateHistory(const TblEquipmentShopDailyHistory& history);

  // Of one copy, in red diamonds. Ask before the purchase, which raises it.
  std::int64_t GetCost(int id);
  void BuyProduct(int id);
  // The same, paid for in red diamonds at today's price, as one trade.
  void Buy(int id);
  // For whoever has changed the products behind this model's back.
  void ReadProductsAgain() { tblHistoryCache.reset(); }

 private:
  std::vector<TblEquipmentShopDailyHistory>& products();

  MasterCache<MstEquipmentShop, &MstEquipmentShop::rarity> shopDataDictionary;
  std::optional<std::vector<TblEquipmentShopDailyHistory>> tblHistoryCache;
};
