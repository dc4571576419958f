#pragma once

#include "battle/enemy/enemy_hand.h"
#include "battle/enemy/enemy_spawn_system.h"
#include "engine/scene/template.h"

class BehaviorTreeRunner;
class EnemyAIController;

// An opponent that plays by the player's rules: it earns coins, holds five cards of its deck and climbs the
// same levels of the base. A behaviour tree makes its choices.
class EnemyBTreeAISystem final : public IEnemySpawnSystem {
 public:
  // `mind` has an `EnemyAIController` and a `BehaviorTreeRunner` on its root.
  EnemyBTreeAISystem(const EnemyDeckData& data, const Transform& base, const Template& mind);

  void Update(float totalTime, float dt) override;

 private:
  StackList<EnemyHand> stack;
  Ref<EnemyAIController> ai;
  Ref<BehaviorTreeRunner> tree;
};
