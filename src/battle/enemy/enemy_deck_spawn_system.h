#pragma once

#include <algorithm>

#include "battle/enemy/enemy_hand.h"
#include "battle/enemy/enemy_spawn_system.h"
#include "engine/scene/scene_object.h"

// The simplest opponent with a deck: it earns a coin a second, without a cap, and plays the last card of its
// hand that it can pay for.
class EnemyDeckSpawnSystem final : public IEnemySpawnSystem {
 public:
  EnemyDeckSpawnSystem(const EnemyDeckData& data, const Transform& base)
      : stack(EnemyHand::BuildPile(data, base.position())), hands(EnemyHand::Deal(stack)) {}

  void Update(float, float dt) override {
    const auto card = std::find_if(hands.rbegin(), hands.rend(), [this](const EnemyHand& held) {
      return held.go && held.mst.cost <= coin;
    });
    if (card != hands.rend()) {
      coin -= card->mst.cost;
      card->go->SetActive(true);
      *card = stack.isEmpty() ? EnemyHand() : stack.Pop();
    }
    coin += dt;
  }

 private:
  StackList<EnemyHand> stack;
  std::vector<EnemyHand> hands;
  float coin = 0;
};
