/*
 * Fills the object's Image in up to three steps: the loading sprite first, then a picture from the
 * sprite cache or an already loaded bundle, and failing both a detached routine that loads it.
 * Whichever way supplies the result, it ends in Finish.
 */
#include "data/assets/asset_bundle_sprite_loader.h"

#include <filesystem>
#include <utility>

#include "data/assets/asset_bundle_loader.h"
#include "data/assets/sprite_cache.h"
#include "engine/canvas/image.h"

void AssetBundleSpriteLoader::StartLoadAssetBundle(std::string bundle, std::string asset) {
  assetBundleName = std::move(bundle);
  assetName = std::move(asset);
  // StartLoad stops the old load too, but is not reached when the picture is at hand; without this
  // the old load could finish later and overwrite it.
  _load.Stop();
  SetLoadingSprite();
  if (!SetSpriteWhenCached()) StartLoad();
}

void AssetBundleSpriteLoader::StartLoadAssetBundle(const AssetBundleLoaderArguments& arg) {
  StartLoadAssetBundle(arg.assetBundleName, arg.assetName);
}

void AssetBundleSpriteLoader::StartLoadAssetBundle(const std::string& bundle) {
  // For example, ui/title.bundle gives the asset name title.
  StartLoadAssetBundle(bundle, std::filesystem::path(bundle).stem());
}

void AssetBundleSpriteLoader::Enabled() {
  if (isStartLoad && !assetBundleName.empty()) StartLoad();
}

bool AssetBundleSpriteLoader::SetSpriteWhenCached() {
  const AssetBundleLoaderArguments name{assetBundleName, assetName};
  if (SpriteCache::ContainsKey(name)) {
    Finish(SpriteCache::Get(name));
    return true;
  }
  std::string error;
  const std::shared_ptr<AssetBundle> bundle = AssetBundleLoader::GetLoadedAssetBundle(assetBundleName, error);
  if (!bundle || !error.empty()) return false;
  Finish(bundle->LoadAsset<Sprite>(assetName));
  return true;
}

void AssetBundleSpriteLoader::StartLoad() {
  _isDone = false;
  _load.Stop();
  _load = RunDetached(*this, WaitLoadAssetBundle());
}

Routine AssetBundleSpriteLoader::WaitLoadAssetBundle() {
  const auto load = AssetBundleLoader::LoadAssetAsync<Sprite>(assetBundleName, assetName);
  // The new load comes before this release, so asking for the same bundle again never leaves it
  // without a hold in between.
  ReleaseBundle();
  _heldBundle = assetBundleName;
  co_await load;
  Finish(load.asset());
}

void AssetBundleSpriteLoader::Show(Sprite picture) {
  Image& image = *object().Get<Image>();
  // An image with no picture would be a block of plain colour.
  image.fillAmount = picture ? 1 : 0;
  image.sprite = std::move(picture);
  image.preserveAspect = preserveAspect;
}

void AssetBundleSpriteLoader::Finish(Sprite picture) {
  Show(std::move(picture));
  _isDone = true;
  // Runs last, so that a listener finds the picture set and isDone true.
  onFinish();
}

void AssetBundleSpriteLoader::ReleaseBundle() {
  if (!_heldBundle.empty()) AssetBundleLoader::UnloadAssetBundle(std::exchange(_heldBundle, {}));
}
