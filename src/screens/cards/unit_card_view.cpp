/*
 * Draws a unit's card for the menus. Both overloads here draw the face through `ShowFace`, then
 * write the level or the count if the card has that part.
 */
#include "screens/cards/unit_card_view.h"

#include <fmt/format.h>

#include <utility>

#include "data/assets/unit_data_cache_store.h"
#include "progression/cards/player_card_data_model.h"

void UnitCardView::UpdateView(const TblUserUnit& item, std::function<void(const TblUserUnit&)> onClick) {
  UpdateView(PlayerCardDataModel::GetCachedMstUnit(item.unit_id));
  if (level) level->text = fmt::format("Lv:{}", item.unit_level);
  if (!button) return;
  // The card may have shown another unit before, so its old handler goes first. The new one keeps
  // its own copy of `item`.
  button->onClick.Unsubscribe(*this);
  if (onClick) button->onClick.Subscribe(*this, [item, onClick = std::move(onClick)] { onClick(item); });
}

void UnitCardView::UpdateView(int unit_id, int unit_cost, int rarity, int copies) {
  ShowFace(unit_id, unit_cost, rarity);
  if (num) num->text = fmt::format("×{}", copies);
}

void UnitCardView::ShowFace(int unit_id, int unit_cost, int rarity) {
  _unit_id = unit_id;
  card->sprite = UnitDataCacheStore::cardCache().at(unit_id);
  if (cost) cost->SetData(unit_cost, rarity);
}
