#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/base/enum_extentions.h"
#include "app/base/loading_interfaces.h"
#include "data/rows/unit_rows.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"

enum class UnitDataType { Card = 2, SkillIcon = 4, SkillEffectImage = 8, Prefab = 16, Enemy = 32, All = 62 };
template <>
inline constexpr bool IS_FLAG_SET<UnitDataType> = true;

// The pictures and templates of units and enemies, loaded ahead so that a screen or a battle has them at
// once. They stay until they are cleared. A picture that could not be loaded gets no entry, and is tried
// again next time; such a template gets an entry that is none.
class UnitDataCacheStore final {
 public:
  using DataType = UnitDataType;

  // What a scene change lets go of: the card art is needed everywhere.
  static constexpr DataType ALL_BUT_CARDS =
      DataType::SkillIcon | DataType::SkillEffectImage | DataType::Prefab | DataType::Enemy;

  // By unit id.
  static const std::map<int, Sprite>& cardCache();
  static const std::map<int, Sprite>& skillIconCache();
  static const std::map<int, Sprite>& skillEffectSpriteCache();
  // By template name.
  static const std::map<std::string, Template>& prefabCache();
  static const std::map<std::string, Template>& enemyPrefabCache();

  // Both load what is missing. `progress` may be none.
  static Routine CacheUnitData(std::vector<MstUnit> units, DataType types,
                               Ref<ILoadingProgressView> progress = {});
  static Routine CacheEnemyPrefab(std::vector<std::string> units, Ref<ILoadingProgressView> progress = {});
  static void ClearCache(DataType types);

  // Answers for the card art only.
  static bool HasCache(int id, DataType type);
  // The place of a unit's kind of data among the four; -1 for anything else.
  static int ToI(DataType type);
};
