/*
 * Frees what earlier scenes left, then loads a story's script and after it the pictures that the
 * script lists, as their names are known only once it has been read. Both results go to the story
 * controller's static storage, where the scene finds them. Memory is released first, so that old
 * and new pictures need not fit in together.
 */
#include "app/loading/story_scene_load_async_in_loading_scene.h"

#include "app/base/game_data_manager.h"
#include "data/assets/asset_bundle_loader.h"
#include "data/assets/unit_data_cache_store.h"
#include "platform/platform.h"
#include "screens/story/story_scene_controller.h"

namespace {

constexpr const char* MESSAGE = "ストーリー読み込み中";
constexpr const char* SCRIPT_BUNDLE = "story";

void ReleaseMemory() {
  if (const auto game = GameDataManager::instance()) game->background = nullptr;
  UnitDataCacheStore::ClearCache(UnitDataCacheStore::ALL_BUT_CARDS);
  Platform::ReleaseUnusedMemory();
}

Routine LoadScript(std::string name) {
  const auto load = AssetBundleLoader::LoadAssetAsync<TextAsset>(SCRIPT_BUNDLE, name);
  co_await load;
  const TextAsset text = load.asset();
  // Released before the check, so that a missing script does not leave the bundle open when the
  // failure is thrown.
  AssetBundleLoader::UnloadAssetBundle(SCRIPT_BUNDLE);
  if (!text) throw LoadingFailure("ストーリーのデータが見つかりません。");
  StorySceneController::script() = *text;
}

Routine LoadPictures(std::vector<std::string> names, Ref<ILoadingProgressView> view) {
  // The bundles are let go of together, so that each is opened once.
  std::vector<std::string> held;
  float begun = 0;
  for (const std::string& name : names) {
    // Counts a name as it is begun, empty ones included: of four names the first shows 0.25, and
    // the last shows 1 while it is still loading.
    view->UpdateProgress("画像読み込み中", ++begun / names.size());
    if (name.empty()) continue;
    const AssetBundleLoaderArguments asset = AssetBundleNameHelper::ToStoryTexture(name);
    const auto load = AssetBundleLoader::LoadAssetAsync<Sprite>(asset);
    // Noted once per load, even if the bundle is in the list already or the picture is missing, so
    // that the releases below match the loads in number.
    held.push_back(asset.assetBundleName);
    co_await load;
    // A name that is in the map already keeps its earlier picture.
    if (Sprite picture = load.asset()) StorySceneController::resMap().try_emplace(name, std::move(picture));
  }
  for (const std::string& bundle : held) AssetBundleLoader::UnloadAssetBundle(bundle);
}

}  // namespace

Routine StorySceneLoadAsyncInLoadingScene::LoadAsync(Ref<ILoadingProgressView> progressView) {
  progressView->UpdateProgress(MESSAGE, 0.1f);
  ReleaseMemory();

  const auto game = GameDataManager::instance();
  // The requested story wins over the component's own. With neither, the loading ends early
  // without an error, and the script is left as it was.
  const std::string name = game && !game->storyFile.empty() ? game->storyFile : storyScript;
  if (name.empty()) co_return;
  co_await LoadScript(name);
  progressView->UpdateProgress(MESSAGE, 0.3f);

  const std::vector<std::string> pictures = StoryScript(StorySceneController::script()).PictureNames();
  progressView->UpdateProgress(MESSAGE, 0.6f);
  co_await LoadPictures(pictures, progressView);
  progressView->UpdateProgress(MESSAGE, 1);
  co_await NextFrame();
}
