#include "app/loading/title_load_async_in_loading_scene.h"

#include <algorithm>
#include <array>

#include "app/base/application_time.h"
#include "app/base/console.h"
#include "app/base/game_data_manager.h"
#include "app/base/version_utility.h"
#include "app/loading/bulk_download.h"
#include "data/assets/asset_bundle_loader.h"
#include "data/assets/sprite_cache.h"
#include "data/assets/unit_data_cache_store.h"
#include "data/data_services2.h"
#include "data/rows/equipment_rows.h"
#include "data/rows/item_rows.h"
#include "data/user_data.h"
#include "engine/core/application.h"
#include "platform/platform.h"
#include "platform/system/alert.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/quests/daily_quest_model.h"
#include "progression/quests/event_quest_model.h"
#include "progression/quests/stage_quest_model.h"
#include "progression/reset_reward.h"
#include "progression/start_of_day.h"
#include "services/network_connection.h"
#include "services/rate_my_app.h"
#include "services/remote_config_constants.h"

namespace {

using View = Ref<ILoadingProgressView>;
using Manifest = std::shared_ptr<const AssetBundleManifest>;

constexpr int TIME_QUERIES_PER_PASS = 4;
constexpr std::chrono::hours REMOTE_CONFIG_EXPIRY{3};
constexpr float RETRY_PAUSE_SECONDS = 0.5f;

const RunLocal<bool> hasThroughThisScene;

// The frame in which the game quits is its last, so whoever awaits this goes no further.
Routine Quit() {
  Application::Quit();
  co_await NextFrame();
}

Routine ShowNetworkAlert() {
  const Alert alert = Alert::Show("ネットワークに接続できません。", "端末の通信設定をご確認ください。", "OK");
  co_await alert;
}

void ClearCaches(const View& view) {
  UnitDataCacheStore::ClearCache(UnitDataCacheStore::ALL_BUT_CARDS);
  PlayerCardDataModel::ClearCacheInBattleData();
  GameDataManager::instance()->background = nullptr;
  view->UpdateProgress("キャッシュ準備中", 0.1f);
  Platform::ReleaseUnusedMemory();
}

Routine RequireNetwork() {
  if (NetworkConnection::instance()->IsConnected()) co_return;
  co_await ShowNetworkAlert();
  co_await Quit();
}

RemoteConfig::FetchTask FetchRemoteConfig() {
  RemoteConfig::SetDefaults(RemoteConfigConstants::DEFAULT_VALUES);
  return RemoteConfig::Fetch(REMOTE_CONFIG_EXPIRY);
}

// There is no way past this without the time. A query blocks, so each gets a frame of its own.
Routine SyncTrustedTime(View view) {
  while (true) {
    float ntpProgress = 0.5f;
    view->UpdateProgress("時刻同期中", ntpProgress);
    co_await NextFrame();
    for (int count = 0; count < TIME_QUERIES_PER_PASS; ++count) {
      bool isError = false;
      ApplicationTime::instance()->Init(isError);
      co_await NextFrame();
      view->UpdateProgress("時刻同期中", ntpProgress += 0.15f);
      if (!isError) co_return;
    }
    co_await ShowNetworkAlert();
  }
}

// What every start needs of the bundles before any screen: the master database, the card art and the two sets
// of pictures that this loading caches, and what the title page and the map show.
constexpr std::array<const char*, 6> START_BUNDLES = {"client_data", "card", "equipments",
                                                      "quest_panel", "tos",  "date_bonus_banner"};

Routine ShowDownloadAlert() {
  const Alert alert = Alert::Show(
      "ネットワークに接続できません。",
      "データをダウンロードできませんでした。\n通信設定をご確認のうえ、もう一度お試しください。", "再試行");
  co_await alert;
}

// None when the server cannot be reached, and a game whose cache holds what the start needs goes on with
// that. Until it does, each try ends with an alert, and the next begins.
Task<Manifest> DownloadBundles(View view) {
  while (true) {
    const ManifestLoad load = AssetBundleLoader::Initialize();
    view->UpdateProgress("データダウンロード中", 0.1f);
    co_await load;
    std::exception_ptr unkept;
    if (load.result()) unkept = co_await LoadAllAssetBundlesByMultipleRequests(load.result(), view);
    view->UpdateProgress("データダウンロード中", 1);
    co_await EndOfFrame();
    if (std::ranges::all_of(START_BUNDLES, AssetBundleLoader::IsCached)) co_return load.result();
    // No server helps a disk that cannot take what it sends.
    if (unkept) std::rethrow_exception(unkept);
    co_await ShowDownloadAlert();
    // A server that is down refuses at once: a moment on the overlay shows that it is asked again.
    view->UpdateProgress("データダウンロード中", 0.1f);
    co_await Seconds(RETRY_PAUSE_SECONDS);
  }
}

Routine OpenDatabases(View view, Manifest manifest) {
  view->UpdateProgress("データベース初期化中", 0.1f);
  co_await DataServices2::instance()->Initialize(manifest);
  UserData::CreateInstance();  // Once the save's opening has put a prepared wallet in place.
  ResetReward::FinishInterruptedReset();

  view->UpdateProgress("データベース初期化中", 0.8f);
  StartTheDay();
  co_await NextFrame();

  view->UpdateProgress("データベース初期化中", 0.9f);
  StageQuestModel::Initialize();
  DailyQuestModel::Initialize();
  PlayerCardDataModel::CacheUnitData(false);
  co_await EventQuestModel::Initialize();

  view->UpdateProgress("データベース初期化中", 1);
  co_await EndOfFrame();
}

// Caches every picture of the bundle that holds this one.
Routine CacheAllSpriteAsset(AssetBundleLoaderArguments arg) {
  const auto load = AssetBundleLoader::LoadAssetAsync<Sprite>(arg);
  co_await load;
  std::string error;
  const std::shared_ptr<AssetBundle> bundle =
      AssetBundleLoader::GetLoadedAssetBundle(arg.assetBundleName, error);
  if (!bundle) co_return;
  for (const std::string& name : bundle->GetAllAssetNames()) {
    SpriteCache::Add({arg.assetBundleName, name}, bundle->LoadAsset<Sprite>(name));
  }
}

Routine CacheImages() {
  const auto icon = AssetBundleNameHelper::ToEquipmentIcon(MasterDB().Table<MstEquipment>().First().image);
  co_await CacheAllSpriteAsset(icon);
  const auto panel = AssetBundleNameHelper::ToQuestPanel(MasterDB().Table<MstQuest>().First().image);
  co_await CacheAllSpriteAsset(panel);
}

Routine ApplyRemoteConfig(View view, RemoteConfig::FetchTask fetch) {
  float rcCount = 0;
  view->UpdateProgress("設定の読み込み中", rcCount);
  while (!fetch.isDone()) {
    co_await Seconds(0.05f);
    rcCount = std::min(rcCount + 0.05f, 0.95f);
    view->UpdateProgress("設定の読み込み中", rcCount);
  }
  co_await NextFrame();
  RemoteConfig::ActivateFetched();
  view->UpdateProgress("設定の読み込み中", 1);
}

Routine RequireCurrentVersion() {
  const auto outdated =
      VersionUtility::GetVersion(RemoteConfig::GetString(RemoteConfigConstants::GetMoveStoreVersionKey()));
  if (!outdated || VersionUtility::GetVersion()->IsNewerThan(*outdated)) co_return;
  const Alert alert =
      Alert::Show("アプリの更新があります", "新しいバージョンがあるため、アプリを更新をしてください。", "OK",
                  [] { Device::OpenUrl(RateMyApp::GetStoreUrl()); });
  co_await alert;
  co_await Quit();
}

Routine SetMaxBaseGold(View progress) {
  progress->UpdateProgress("ゴールド確認中", 0.1f);
  int gold = std::max(StageQuestModel::GetMaxBaseGoldQuestInClear(0),
                      StageQuestModel::GetMaxBaseGoldQuestInClear(1));
  co_await NextFrame();

  progress->UpdateProgress("ゴールド確認中", 0.3f);
  gold = std::max({gold, StageQuestModel::GetMaxBaseGoldQuestInClear(2), DailyQuestModel::GetMaxBaseGold()});
  co_await NextFrame();

  progress->UpdateProgress("ゴールド確認中", 0.7f);
  gold = std::max(gold, EventQuestModel::GetMaxBaseGold());
  co_await NextFrame();

  progress->UpdateProgress("ゴールド確認中", 1);
  GameDataManager::instance()->maxBaseGold = gold != 0 ? gold : MasterDB().Get<MstQuest>(0, 1, 0).base_gold;
}

Routine PrepareRun(View view) {
  co_await RequireNetwork();
  const RemoteConfig::FetchTask fetch = FetchRemoteConfig();
  co_await SyncTrustedTime(view);
  const Manifest manifest = co_await DownloadBundles(view);
  co_await OpenDatabases(view, manifest);
  co_await CacheImages();
  co_await ApplyRemoteConfig(view, fetch);
  co_await RequireCurrentVersion();
  co_await SetMaxBaseGold(view);
  *hasThroughThisScene = true;
}

// Releases what the battle's loading held for the quest's drops.
void OnQuestFinish() {
  const std::shared_ptr<IMstQuest>& quest = GameDataManager::instance()->quest;
  if (!quest || quest->drop_item_id == 0) return;
  for (const MstDropItem& drop :
       MasterDB().Table<MstDropItem>().Where(&MstDropItem::id, quest->drop_item_id).ToList()) {
    AssetBundleLoader::UnloadAssetBundle(AssetBundleNameHelper::ToItemImage(drop.item_id).assetBundleName);
  }
}

}  // namespace

Routine TitleLoadAsyncInLoadingScene::LoadAsync(Ref<ILoadingProgressView> progressView) {
  Console::logger().logEnabled = Console::isDebugBuild();
  ClearCaches(progressView);
  if (!*hasThroughThisScene) co_await PrepareRun(progressView);

  progressView->UpdateProgress("タイトルシーン初期化中", 0.1f);
  const std::vector<MstUnit> units = MasterDB().Table<MstUnit>().ToList();
  co_await UnitDataCacheStore::CacheUnitData(units, UnitDataType::Card, progressView);
  OnQuestFinish();
  progressView->UpdateProgress("タイトルシーン初期化中", 1);
}
