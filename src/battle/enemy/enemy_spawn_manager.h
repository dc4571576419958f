#pragma once

#include <memory>

#include "battle/enemy/enemy_spawn_system.h"
#include "engine/scene/component.h"

struct EnemyDeckData;
struct EnemyScriptData;

// On the enemy base. It gives the base its life and runs the quest's script, or an opponent with a deck,
// until the base falls, which wins the battle.
class EnemySpawnManager final : public Component {
 public:
  void OnDeath();
  // From now on the base's fall goes unnoticed.
  void IgnoreDeath();

  void Created() override;
  void Frame() override;

 private:
  void Follow(const EnemyScriptData& script);
  void Follow(const EnemyDeckData& deck);

  float totalTimeSinceGameStart = 0;
  bool isDeath = false;
  std::unique_ptr<IEnemySpawnSystem> enemySystem;
};
