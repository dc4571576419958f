#pragma once

// What decides when the enemy base sends out which unit.
class IEnemySpawnSystem {
 public:
  virtual ~IEnemySpawnSystem() = default;
  // Once a frame. Both are game time, and `totalTime` includes this frame.
  virtual void Update(float totalTime, float dt) = 0;
};
