#pragma once

#include "battle/battlefield.h"
#include "battle/skills/skill_manager.h"
#include "battle/spawn_unit_manager.h"

// What units need of a battle, without its scene or its content: a world canvas, the battlefield with both
// rates at 1, the managers of skills and of the ranks, and coins that do not come in.
struct BareLane {
  Ref<Battlefield> battlefield;
  Ref<SkillManager> skills;
  Ref<SpawnUnitManager> ranks;
};

BareLane BuildBareLane(SceneObject& lane);
