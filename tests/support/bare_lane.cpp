/*
 * Assembles on one object the least that units need to fight, and hands back the parts a test
 * works with.
 */
#include "support/bare_lane.h"

#include "battle/coin_data.h"
#include "engine/canvas/canvas.h"

BareLane BuildBareLane(SceneObject& lane) {
  SceneObject& canvas = lane.AddChild("WorldCanvas");
  canvas.Add<Canvas>(0, Canvas::Space::World);
  canvas.transform().set_scale(Battlefield::WORLD_CANVAS_SCALE);
  auto& battlefield = lane.Add<Battlefield>();
  battlefield.config.attackRate = battlefield.config.defenceRate = 1;
  battlefield.worldCanvas = canvas;
  // The effect has a name but an empty builder, so a combo needs no content.
  battlefield.skillComboEffectTemplate = {"Glitter", [](SceneObject&) {}};
  const BareLane made{battlefield, lane.Add<SkillManager>(), lane.Add<SpawnUnitManager>()};
  auto& coins = lane.Add<CoinData>();
  coins.getCoinDelta = 0;
  coins.maxCoin = 100;
  return made;
}
