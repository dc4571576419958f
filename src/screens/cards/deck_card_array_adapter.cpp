/*
 * Fills a row with one card of a deck, making the row from the template when none is passed in.
 */
#include "screens/cards/deck_card_array_adapter.h"

#include "screens/cards/unit_card_view.h"

SceneObject& DeckCardArrayAdapter::GetView(int pos, Ref<SceneObject> view) {
  if (!view) view = Instantiate(rowTemplate);
  const EditPageCardData& item = (*this)[pos];
  const MstUnit& unit = item.mstUnit;
  // `value()` throws for a unit without a deck entry.
  view->Get<UnitCardView>()->UpdateView(unit.unit_id, unit.cost, unit.rarity, item.tblUserDeck.value().num);
  view->name = "Card_" + std::to_string(pos);
  return *view;
}
