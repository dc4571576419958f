/*
 * Picks one row of a drop table by its weight and turns it into an item with a scaled count.
 */
#include "progression/rewards/drop_item_model.h"

#include "data/data_services2.h"
#include "engine/core/saturate.h"
#include "progression/rewards/weighted_roll.h"

std::optional<GetItemData> DropItemModel::GetDropItem(int id, std::int64_t upgradableRate) {
  return WeightedRoll::WithRetries("rolling a drop", [=]() -> std::optional<GetItemData> {
    const auto table = MasterDB().Table<MstDropItem>().Where(&MstDropItem::id, id).ToList();
    const MstDropItem* hit = WeightedRoll::Pick(table, &MstDropItem::percentage, WeightedRoll::Point::Whole);
    if (hit == nullptr) return std::nullopt;
    // A count of 2 at a rate of 150 becomes 3. `item` is empty when the master data lacks it, so
    // check it.
    return GetItemData{.item = MasterDB().Find<MstItem>(hit->item_id),
                       .num = ClampToInt32(SaturatingScale({hit->num, upgradableRate}, 100))};
  });
}
