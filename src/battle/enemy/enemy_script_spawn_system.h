#pragma once

#include <deque>

#include "battle/enemy/enemy_script_parser.h"
#include "battle/enemy/enemy_spawn_system.h"

// Sends out the enemies of a quest's script: in the script's order, each when its time has come, and at most
// one in a frame. All of them are built beforehand, so that none costs a frame when it enters.
class EnemyScriptSpawnSystem final : public IEnemySpawnSystem {
 public:
  Ref<SceneObject> spawnPoint;

  EnemyScriptSpawnSystem(const std::vector<EnemySpawnData>& rows, SceneObject& base);

  void Update(float totalTime, float dt) override;
  void InstatiateUnit(const EnemySpawnData& row);

 private:
  // Those still to come.
  std::deque<EnemySpawnData> dataList;
  int index = 0;
};
