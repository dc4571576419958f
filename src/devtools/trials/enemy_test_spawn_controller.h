#pragma once

#include "engine/scene/template.h"

// In a battle, sends out one enemy after another from where it stands.
class EnemyTestSpawnController final : public Component {
 public:
  // One unit, with its numbers.
  Template prefabs;
  // Seconds of game time since the last enemy, and between two.
  float time = 0;
  float spawnTime = 2;

  // Ends the battle as a win.
  void OnDeath();

  void Frame() override;

 private:
  void Spawn();
};
