#pragma once

#include <functional>

#include "battle/card_view.h"
#include "data/rows/unit_rows.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "ui/lists/list_view_adapter.h"
#include "ui/widgets/ext_button.h"

// A unit's card in the menus: its art and cost, with its level or a number of copies. A unit whose art the
// title's loading has not cached is an error.
class UnitCardView final : public Component, public IDiffView<TblUserUnit> {
 public:
  Ref<Image> card;
  // Any of these may be none.
  Ref<CardView> cost;
  Ref<Text> level, num;
  Ref<ExtButton> button;

  // An owned unit with its level. `onClick` replaces the one given before, and may be none.
  void UpdateView(const TblUserUnit& item, std::function<void(const TblUserUnit&)> onClick);
  // So many copies of a unit.
  void UpdateView(int unit_id, int unit_cost, int rarity, int copies);
  // The card alone.
  void UpdateView(const MstUnit& unit) { ShowFace(unit.unit_id, unit.cost, unit.rarity); }

  bool EqualView(const TblUserUnit& /*item*/) const override { return false; }
  // The unit whose face it shows, 0 before the first.
  int unit_id() const { return _unit_id; }

 private:
  void ShowFace(int unit_id, int unit_cost, int rarity);

  int _unit_id = 0;
};
