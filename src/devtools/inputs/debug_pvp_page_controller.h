#pragma once

#include <optional>

#include "battle/enemy/enemy_deck_data.h"
#include "devtools/inputs/debug_pvp_unit_list_item.h"
#include "engine/scene/template.h"

// The only way into a battle against an opponent's deck. Each of its rows adds one unit, drawn at random
// among those that fit the row.
class DebugPvPPageController final : public Component {
 public:
  static constexpr int OPPONENT_LIFE = 2000;

  // Holds the rows, and after them the button that adds one.
  Ref<SceneObject> unitConditionParent;
  Template prefab;

  // The `sort_type` of a class, and 0 for anything else.
  static int ConvertSortType(UnitType unit_type);
  // None when no unit fits.
  static std::optional<EnemyDeckData::UnitData> ToUnitData(const DebugPvPUnitListItem::Data& data);
  static void Challenge(EnemyDeckData deck);

  void Show() {}
  void OnClickAddListItem();
  // A row that cannot be played starts no battle, and a dialog says why.
  void StartPvP();
};
