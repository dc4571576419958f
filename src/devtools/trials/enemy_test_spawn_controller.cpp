/*
 * Counts battle time frame by frame and, when the interval is reached, sets up one unit as a
 * left-moving enemy at this object's own position.
 */
#include "devtools/trials/enemy_test_spawn_controller.h"

#include "battle/game_manager.h"
#include "battle/time_control.h"
#include "battle/units/unit_layers.h"
#include "battle/units/unit_move_controller.h"

void EnemyTestSpawnController::OnDeath() { GameManager::instance()->OnGameClear(); }

void EnemyTestSpawnController::Frame() {
  time += TimeControl::GetDeltaTime();
  if (time < spawnTime) return;
  // Time beyond the interval is dropped, so a frame makes at most one enemy: after 2.03 of 2
  // seconds the next count still starts from 0.
  time = 0;
  Spawn();
}

void EnemyTestSpawnController::Spawn() {
  // Switched on last, which is when the colliders read their layers.
  SceneObject& unit = InstantiateOff(prefabs);
  unit.transform().set_position(transform().position());
  unit.transform().set_scale(1);
  unit.Get<UnitMoveController>()->direction = {-1.0f, 0.0f};
  unit.layer = layers::ENEMY_UNIT;
  unit.Find("AttackRange")->layer = layers::ENEMY_ATTACK_RANGE;
  unit.tag = tags::ENEMY;
  unit.SetActive(true);
}
