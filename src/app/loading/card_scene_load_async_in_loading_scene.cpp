/*
 * Fills the caches and the shared game data for a battle, one step after another, each awaited
 * before the next begins. The deck, the drops' pictures and the scenery are loaded for both kinds
 * of battle; then the enemies come either from the opponent's deck or from the quest's script.
 * Both of those ways end in the same enemy loading, which fails the whole routine when one is
 * missing. The quest must be set beforehand.
 */
#include "app/loading/card_scene_load_async_in_loading_scene.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/base/game_data_manager.h"
#include "battle/card_manager.h"
#include "battle/enemy/enemy_hand.h"
#include "battle/enemy/enemy_script_parser.h"
#include "data/assets/asset_bundle_loader.h"
#include "data/assets/unit_data_cache_store.h"
#include "data/data_services2.h"
#include "data/rows/item_rows.h"
#include "data/rows/quest_rows.h"
#include "engine/core/saturate.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/equipment/equipment_model.h"
#include "progression/rewards/reward_utility.h"
#include "progression/upgradable_parameter_model.h"

namespace {

constexpr const char* MESSAGE = "バトルシーン初期化中";

// For an asset that is kept, and whose bundle is not.
template <Asset T>
Task<T> Fetch(AssetBundleLoaderArguments name) {
  // The load object still hands out the asset after its bundle has been let go, so the release can
  // come first.
  const AssetLoad<T> load = AssetBundleLoader::LoadAssetAsync<T>(name);
  co_await load;
  AssetBundleLoader::UnloadAssetBundle(name.assetBundleName);
  co_return load.asset();
}

Routine LoadDeck() {
  std::vector<MstUnit> units;
  for (const TblUserDeck& row : CardManager::CurrentDeck()) {
    units.push_back(PlayerCardDataModel::GetCachedMstUnit(row.unit_id));
  }
  co_await UnitDataCacheStore::CacheUnitData(units, UnitDataType::All);
  for (const MstUnit& unit : units) PlayerCardDataModel::CacheUnitLevelParameter(unit.unit_id);
}

Routine LoadEnemies(std::vector<std::string> names) {
  co_await UnitDataCacheStore::CacheEnemyPrefab(names);
  for (const std::string& name : names) {
    // Counts on the caching to leave an entry for each name, empty where nothing was found: at()
    // throws std::out_of_range for a key that is absent, not the failure with the enemy's name.
    if (!UnitDataCacheStore::enemyPrefabCache().at(name)) {
      throw LoadingFailure(fmt::format("敵「{}」のデータが見つかりません。", name));
    }
  }
}

// A plain function, not a coroutine: the names are gathered at the call, and moved into the
// routine that it returns, which owns them from then on.
Routine LoadOpponent() {
  std::vector<std::string> names;
  for (const auto& entry : GameDataManager::instance()->enemyDeckData->deckData) {
    names.push_back(EnemyHand::TemplateName(entry.id));
  }
  return LoadEnemies(std::move(names));
}

// A missing text and a malformed one both end as a LoadingFailure; for the latter the parser's
// line number goes into the message. Other exceptions pass through unchanged.
EnemyScriptData ParseScript(const TextAsset& text) {
  if (!text) throw LoadingFailure("クエストのデータが見つかりません。");
  try {
    return EnemyScriptParser::Parse(*text);
  } catch (const EnemyScriptError& error) {
    throw LoadingFailure(fmt::format("クエストのデータの{}行目が正しくありません。", error.line));
  }
}

Routine LoadScript(std::string script) {
  auto fetch = Fetch<TextAsset>(AssetBundleNameHelper::ToQuestScript(script));
  const TextAsset text = co_await fetch;
  const auto parsed = std::make_shared<const EnemyScriptData>(ParseScript(text));
  // Stored before the enemies are loaded, so it stays in place even if one of them turns out to be
  // missing.
  GameDataManager::instance()->scriptData = parsed;

  std::vector<std::string> names;
  for (const EnemySpawnData& row : parsed->enemyData) {
    // Many rows may spawn the same enemy. Rows a, b, a give the names a, b, in the order of first
    // appearance, so each prefab is asked for once.
    if (std::ranges::find(names, row.name) == names.end()) names.push_back(row.name);
  }
  co_await LoadEnemies(names);
}

// Only a MstQuest has equipment to cache here. For another kind of quest the cast gives null and
// nothing is done.
void CacheStarRewards(IMstQuest& quest) {
  auto* const mainQuest = dynamic_cast<MstQuest*>(&quest);
  if (mainQuest == nullptr) return;
  EquipmentModel::CacheData(false);
  mainQuest->CacheEquipmentData();
}

void CacheVideoRewards(const GameConfig::EquipmentVideoRewardConfig& config) {
  const float upgrade =
      UpgradableParameterModel::instance().GetValue(UpgradeID::UNLOCK_EQUIPMENT_AND_CHANGE_RATE);
  // The sum is cut to a whole number, not its parts: 2.6 and 0.5 make 3.1 and so 3, where cutting
  // each first would give 2.
  RewardUtility::CacheRate(config.id, TruncateToInt32(upgrade + config.resetNumOffset));
}

// Adds up copies, not rows: a unit held three times and another held once make 4.
int CountOwnedCards() {
  int cards = 0;
  for (const TblUserUnit& unit : UserDB().Table<TblUserUnit>().ToList()) cards += unit.num;
  return cards;
}

}  // namespace

Routine CardSceneLoadAsyncInLoadingScene::LoadAsync(Ref<ILoadingProgressView> progressView) {
  const auto data = GameDataManager::instance();
  // A copy of the pointer, which keeps this quest alive through the waits below even if the game
  // data is given another one meanwhile.
  const std::shared_ptr<IMstQuest> quest = data->quest;
  if (!quest) throw std::logic_error("a battle was asked for without a quest");

  progressView->UpdateProgress(MESSAGE, 0.1f);
  co_await LoadDeck();
  co_await LoadDropItem(quest->drop_item_id);
  co_await LoadBackgroundImage(quest->background_image());
  if (data->battleType == GameDataManager::BattleType::AsyncPvP) {
    co_await LoadOpponent();
  } else {
    co_await LoadScript(quest->script);
    CacheStarRewards(*quest);
    co_await NextFrame();
  }
  CacheVideoRewards(data->config.equipmentVideRewardConfig);
  co_await NextFrame();
  data->haveCardsNum = CountOwnedCards();
  progressView->UpdateProgress(MESSAGE, 1);
}

Routine CardSceneLoadAsyncInLoadingScene::LoadDropItem(int dropItemId) {
  // Zero stands for a quest without drops, which needs no query.
  if (dropItemId == 0) co_return;
  const auto drops = MasterDB().Table<MstDropItem>().Where(&MstDropItem::id, dropItemId).ToList();
  for (const MstDropItem& drop : drops) {
    // The picture itself is not taken from the load, as what matters is the open bundle. Each row
    // opens its bundle once, and the title's loading releases once per row, so the two loops must
    // keep to the same rows.
    const auto load =
        AssetBundleLoader::LoadAssetAsync<Sprite>(AssetBundleNameHelper::ToItemImage(drop.item_id));
    co_await load;
  }
}

Routine CardSceneLoadAsyncInLoadingScene::LoadBackgroundImage(std::string bg) {
  auto fetch = Fetch<Sprite>(AssetBundleNameHelper::ToBattleBackground(bg));
  Sprite scenery = co_await fetch;
  GameDataManager::instance()->background = std::move(scenery);
}
