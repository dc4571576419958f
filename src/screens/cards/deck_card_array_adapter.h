#pragma once

#include <optional>

#include "data/rows/unit_rows.h"
#include "ui/lists/array_adapter.h"

// One card of the deck pages' lists.
struct EditPageCardData {
  MstUnit mstUnit;
  // None when the unit is not in the deck.
  std::optional<TblUserDeck> tblUserDeck{};
  // None where the page has no use for it.
  std::optional<TblUserUnit> tblUnit{};
};

// The cards of one deck, only to be looked at. Each row has a `UnitCardView`.
class DeckCardArrayAdapter final : public ArrayAdapter<EditPageCardData> {
 public:
  using ArrayAdapter::ArrayAdapter;

  SceneObject& GetView(int pos, Ref<SceneObject> view) override;
};
