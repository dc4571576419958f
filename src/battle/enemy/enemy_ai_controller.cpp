/*
 * Holds the opponent's economy: coins grow up to a cap and are spent on cards or base levels. Both
 * purchases check every condition before they change anything, so a refused move leaves coins,
 * hand and level as they were.
 */
#include "battle/enemy/enemy_ai_controller.h"

#include <algorithm>

#include "battle/units/unit_base_controller.h"
#include "engine/scene/scene_object.h"

void EnemyAIController::UpdateCurrentCoin(float dt) {
  coin = std::min(coin + (getCoinDelta + plusCoinDelta) * dt, maxCoin);
}

int EnemyAIController::FindIndex(int rarity, UnitType type) const {
  const auto found = std::ranges::find_if(hands, [&](const EnemyHand& card) {
    return (rarity <= 0 || card.mst.rarity == rarity) && card.unitBase->IsAnyOf(type);
  });
  return found != hands.end() ? static_cast<int>(found - hands.begin()) : -1;
}

EnemyAIController::Status EnemyAIController::PutDownHand(int index) {
  if (index < 0 || index >= std::ssize(hands)) return Status::FAILURE;
  const auto card = hands.begin() + index;
  if (coin < card->mst.cost) return Status::NO_COIN;
  // The unit is switched on and the cost read before the erase, which invalidates `card`. Later
  // cards then move down one place, so an index found earlier may name another card.
  card->go->SetActive(true);
  coin -= card->mst.cost;
  hands.erase(card);
  return Status::SUCCESS;
}

bool EnemyAIController::EnableLevelUpBaseCamp() const {
  return currentLevel < std::ssize(levelUpData) && coin >= levelUpData[currentLevel].cost;
}

bool EnemyAIController::LevelUpBaseCamp() {
  if (!EnableLevelUpBaseCamp()) return false;
  // currentLevel counts the levels bought and is also the index of the next: at 0 this buys entry
  // 0 and leaves 1.
  const LevelUpData& bought = levelUpData[currentLevel++];
  coin -= bought.cost;
  maxCoin += bought.plusMaxCoin;
  plusCoinDelta += bought.coinDelta;
  return true;
}
