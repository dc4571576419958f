#pragma once

#include <utility>
#include <vector>

#include "battle/base_camp_level_up_component.h"
#include "battle/enemy/enemy_hand.h"

// An opponent's coins, hand and base level, and the moves that its behaviour tree can make with them.
class EnemyAIController final : public Component {
 public:
  enum class Status { NO_COIN, SUCCESS, FAILURE };
  using LevelUpData = BaseCampLevelUpComponent::LevelUpData;

  // The tree's global variables: a `Ref` to this, and the card that the tree has picked.
  static constexpr const char* BTREE_KEY_COMPONENT_REFERENCE = "component_reference";
  static constexpr const char* BTREE_KEY_CARD_INDEX = "card_index";

  std::vector<EnemyHand> hands;
  float coin = 0;
  float getCoinDelta = 1;
  float maxCoin = 10;
  // Unlike the player's, the incomes of the opponent's levels add up.
  float plusCoinDelta = 0;
  int currentLevel = 0;
  std::vector<LevelUpData> levelUpData;

  void SetCoinLevelUpData(std::vector<LevelUpData> levels) { levelUpData = std::move(levels); }
  void UpdateCurrentCoin(float dt);

  // The first card of that rarity, or of any for 0, that shares a flag with `type`; -1 for none.
  int FindIndex(int rarity, UnitType type) const;
  // Fails when the hand has no such place.
  Status PutDownHand(int index);

  bool EnableLevelUpBaseCamp() const;
  bool LevelUpBaseCamp();
};
