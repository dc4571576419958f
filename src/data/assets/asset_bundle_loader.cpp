/*
 * Passes the game's bundle requests on to the bundle service and keeps no state of its own.
 * Initialize sets the source address before it asks for the manifest, because the manifest is
 * fetched from there.
 */
#include "data/assets/asset_bundle_loader.h"

#include "platform/platform.h"

ManifestLoad AssetBundleLoader::Initialize() {
  BundleService::SetSourceUrl(Platform::settings().bundle_base_url + "production-v1/");
  return BundleService::LoadManifest();
}

void AssetBundleLoader::UnloadAssetBundle(const std::string& assetBundleName) {
  BundleService::UnloadBundle(assetBundleName);
}

std::string AssetBundleLoader::GetAssetBundleUrl(const std::string& assetBundleName) {
  return BundleService::downloadUrl() + assetBundleName;
}

std::shared_ptr<AssetBundle> AssetBundleLoader::GetLoadedAssetBundle(const std::string& ab,
                                                                     std::string& error) {
  return BundleService::GetLoadedBundle(ab, error);
}
