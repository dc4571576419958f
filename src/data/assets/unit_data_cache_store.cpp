/*
 * Fills and serves maps of sprites and templates, one set for each run. CacheUnitData queues loads
 * in a PendingLoads, which skips keys already present, stores results as they finish, and gives
 * back its bundles when the routine ends; CacheEnemyPrefab loads one template after another
 * straight into its map. The accessors return the live maps, so a caller sees entries appear as
 * loads finish and vanish with ClearCache.
 */
#include "data/assets/unit_data_cache_store.h"

#include <algorithm>
#include <array>

#include "data/assets/asset_bundle_loader.h"
#include "engine/core/run.h"

namespace {

// A further unit's loads start only while no more than this many are under way.
constexpr std::size_t MAX_PENDING = 5;

// Sprites go by unit id and templates by name, so units with the same prefab share one entry.
struct Caches {
  std::map<int, Sprite> cards, skillIcons, skillImages;
  std::map<std::string, Template> units, enemies;
};

const RunLocal<Caches> caches;

void SetCache(const AssetLoad<Sprite>& req, int key, std::map<int, Sprite>& map) {
  if (Sprite picture = req.asset()) map.try_emplace(key, std::move(picture));
}

void SetCache(const AssetLoad<Template>& req, const std::string& key, std::map<std::string, Template>& map) {
  // Stores the template even when it is none; the key then counts as present and is not requested
  // again until the map is cleared.
  if (!map.contains(key)) map.emplace(key, req.asset());
}

// The loads of one caching routine. Their bundles are released however that routine ends.
class PendingLoads final {
 public:
  ~PendingLoads() {
    for (const std::string& bundle : _held) AssetBundleLoader::UnloadAssetBundle(bundle);
  }

  std::size_t size() const { return _requests.size(); }

  template <class Key, class T>
  void RequestIfMissing(std::map<Key, T>& map, const Key& key, const AssetBundleLoaderArguments& name) {
    if (map.contains(key)) return;
    const AssetLoad<T> req = AssetBundleLoader::LoadAssetAsync<T>(name);
    // One entry for each load, repeats included: a key requested twice before its first load is
    // stored loads its bundle twice and needs two unloads.
    _held.push_back(name.assetBundleName);
    // The key is copied because RequestUnit's local id is gone by the time the result is stored;
    // the map is one of the run's caches and outlives the call.
    _requests.push_back({[req] { return req.isDone(); }, [req, key, &map] { SetCache(req, key, map); }});
  }

  // Waits for at least one load to finish, and stores all that have.
  Routine StoreFinished() {
    const auto is_done = [](const AssetBundleRequest& request) { return request.isDone(); };
    // With no requests this would never become true, so callers check size() first.
    co_await Until([&] { return std::ranges::any_of(_requests, is_done); });
    for (const AssetBundleRequest& request : _requests) {
      if (request.isDone()) request.store();
    }
    std::erase_if(_requests, is_done);
  }

 private:
  struct AssetBundleRequest {
    std::function<bool()> isDone;
    std::function<void()> store;
  };

  std::vector<AssetBundleRequest> _requests;
  std::vector<std::string> _held;
};

void RequestUnit(PendingLoads& loads, const MstUnit& unit, UnitDataType types) {
  using Names = AssetBundleNameHelper;
  const int id = unit.unit_id;
  if (EnumExtentions::HasFlags(types, UnitDataType::Card)) {
    loads.RequestIfMissing(caches->cards, id, Names::ToUnitCard(id));
  }
  if (EnumExtentions::HasFlags(types, UnitDataType::Prefab)) {
    loads.RequestIfMissing(caches->units, unit.prefab, Names::ToUnitPrefab(unit.prefab));
  }
  if (EnumExtentions::HasFlags(types, UnitDataType::SkillIcon)) {
    loads.RequestIfMissing(caches->skillIcons, id, Names::ToSkillIconEffect(id));
  }
  if (EnumExtentions::HasFlags(types, UnitDataType::SkillEffectImage)) {
    loads.RequestIfMissing(caches->skillImages, id, Names::ToSkillEffectImage(id));
  }
}

float Fraction(std::size_t done, std::size_t all) {
  // Dividing as floats keeps 1 of 4 at 0.25 rather than 0. Callers divide only inside their loops,
  // where the list is not empty.
  return static_cast<float>(done) / static_cast<float>(all);
}

}  // namespace

const std::map<int, Sprite>& UnitDataCacheStore::cardCache() { return caches->cards; }

const std::map<int, Sprite>& UnitDataCacheStore::skillIconCache() { return caches->skillIcons; }

const std::map<int, Sprite>& UnitDataCacheStore::skillEffectSpriteCache() { return caches->skillImages; }

const std::map<std::string, Template>& UnitDataCacheStore::prefabCache() { return caches->units; }

const std::map<std::string, Template>& UnitDataCacheStore::enemyPrefabCache() { return caches->enemies; }

// The limit is tested once for each unit, not for each load: with 5 under way, a unit that wants
// all four kinds raises the number to 9.
Routine UnitDataCacheStore::CacheUnitData(std::vector<MstUnit> units, DataType types,
                                          Ref<ILoadingProgressView> progress) {
  PendingLoads loads;
  for (std::size_t i = 0; i < units.size(); ++i) {
    while (loads.size() > MAX_PENDING) co_await loads.StoreFinished();
    // Counts units reached, not loads finished, so the last unit shows 1 while loads may still be
    // under way.
    if (progress) progress->UpdateProgress("ユニットデータ取得中", Fraction(i + 1, units.size()));
    RequestUnit(loads, units[i], types);
  }
  while (loads.size() > 0) co_await loads.StoreFinished();
}

Routine UnitDataCacheStore::CacheEnemyPrefab(std::vector<std::string> units,
                                             Ref<ILoadingProgressView> progress) {
  std::size_t count = 0;
  for (const std::string& name : units) {
    if (progress) progress->UpdateProgress("敵データ取得中", Fraction(count, units.size()));
    // Also skips a name that came earlier in the same list, since each load is stored before the
    // next begins.
    if (caches->enemies.contains(name)) continue;
    const auto req = AssetBundleLoader::LoadAssetAsync<Template>(AssetBundleNameHelper::ToEnemyPrefab(name));
    co_await req;
    SetCache(req, name, caches->enemies);
    ++count;
  }
}

void UnitDataCacheStore::ClearCache(DataType types) {
  if (EnumExtentions::HasFlags(types, DataType::Prefab)) caches->units.clear();
  if (EnumExtentions::HasFlags(types, DataType::SkillIcon)) caches->skillIcons.clear();
  if (EnumExtentions::HasFlags(types, DataType::SkillEffectImage)) caches->skillImages.clear();
  if (EnumExtentions::HasFlags(types, DataType::Card)) caches->cards.clear();
  if (EnumExtentions::HasFlags(types, DataType::Enemy)) caches->enemies.clear();
}

bool UnitDataCacheStore::HasCache(int id, DataType type) {
  return EnumExtentions::HasFlags(type, DataType::Card) && caches->cards.contains(id);
}

int UnitDataCacheStore::ToI(DataType type) {
  constexpr std::array ORDER{DataType::Card, DataType::SkillIcon, DataType::SkillEffectImage,
                             DataType::Prefab};
  // Compares whole values, so a combination matches none: Prefab gives 3, but Card with SkillIcon
  // gives -1.
  const auto found = std::ranges::find(ORDER, type);
  return found != ORDER.end() ? static_cast<int>(found - ORDER.begin()) : -1;
}
