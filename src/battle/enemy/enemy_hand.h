#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/enemy/enemy_deck_data.h"
#include "battle/stack_list.h"
#include "data/rows/unit_rows.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"

class SceneObject;
class UnitBaseController;

// One card of an opponent's. Its unit waits, switched off, where it will enter the field.
struct EnemyHand {
  static constexpr std::size_t HAND_SIZE = 5;

  Ref<SceneObject> go;
  Ref<UnitBaseController> unitBase;
  MstUnit mst;

  // Of the mirrored twin that an opponent plays in place of a unit.
  static std::string TemplateName(int unit_id);
  // Builds every card of a deck, and shuffles them.
  static StackList<EnemyHand> BuildPile(const EnemyDeckData& deck, Vec2 position);
  // A full hand off the top of the pile, or as much of one as it holds.
  static std::vector<EnemyHand> Deal(StackList<EnemyHand>& pile);
};

// A hand as the value of one of the behaviour tree's variables.
struct SharedEnemyHands {
  std::optional<std::vector<EnemyHand>> value;

  SharedEnemyHands() = default;
  SharedEnemyHands(std::vector<EnemyHand> cards) : value(std::move(cards)) {}

  // The names of its units, or "null".
  std::string ToString() const;
};
