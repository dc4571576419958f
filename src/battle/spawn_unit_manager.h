#pragma once

#include "app/base/singleton_component.h"
#include "engine/core/observable.h"

// The living units of both sides, in the order in which they entered the field. Whoever places a unit adds
// it; the unit takes itself out when it dies or leaves.
class SpawnUnitManager final : public SingletonComponent<SpawnUnitManager> {
 public:
  using UnitList = ObservableList<Ref<SceneObject>>;

  UnitList playerUnits;
  UnitList enemyUnits;
};
