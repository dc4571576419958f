#pragma once

#include "data/unit_type.h"
#include "engine/behavior/behavior_tree.h"

// The leaves of an opponent's behaviour tree. Each acts on the `EnemyAIController` among the global
// variables.

// Plays the first card of a kind, and runs until the coins cover it. Fails when the hand has none.
class PutDownCardAction final : public ILeafNode {
 public:
  // A rarity of 0 stands for any.
  PutDownCardAction(int card_rarity, UnitType card_type) : rarity(card_rarity), type(card_type) {}

  BTreeStatus Tick(float deltaTime) override;

 private:
  int rarity;
  UnitType type;
};

// The same for the card at the place that the variable "card_index" names.
class PutDownCardActionWithIndex final : public ILeafNode {
 public:
  BTreeStatus Tick(float deltaTime) override;
};

// Buys the next level of the base if the coins cover it now, and fails otherwise.
class LevelUpBaseCamp final : public ILeafNode {
 public:
  BTreeStatus Tick(float deltaTime) override;
};
