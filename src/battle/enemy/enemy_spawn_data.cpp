// Apart from the parser, so that the content checker can read scripts without linking the game's caches.

#include "battle/enemy/enemy_script_parser.h"
#include "data/assets/unit_data_cache_store.h"

SceneObject& EnemySpawnData::CreateEnemyInstance() const {
  if (!instance) instance = InstantiateOff(UnitDataCacheStore::enemyPrefabCache().at(name));
  return *instance;
}
