#pragma once

#include <memory>
#include <string>

#include "data/assets/asset_bundle_name_helper.h"
#include "platform/bundles/bundle_service.h"

// The game's door to the content bundles. Every load holds its bundle until it is matched by an unload; the
// assets themselves stay for as long as somebody keeps them.
class AssetBundleLoader final {
 public:
  // Points the bundle service at the server and starts loading the manifest.
  static ManifestLoad Initialize();

  template <Asset T>
  static AssetLoad<T> LoadAssetAsync(const std::string& assetBundleName, std::string assetName) {
    return BundleService::LoadAssetAsync<T>(assetBundleName, std::move(assetName));
  }
  template <Asset T>
  static AssetLoad<T> LoadAssetAsync(const AssetBundleLoaderArguments& arg) {
    return LoadAssetAsync<T>(arg.assetBundleName, arg.assetName);
  }
  static void UnloadAssetBundle(const std::string& assetBundleName);

  static std::string GetAssetBundleUrl(const std::string& assetBundleName);
  static bool IsCached(const std::string& assetBundleName) {
    return BundleService::IsCached(assetBundleName);
  }
  // None unless the bundle is loaded. `error` tells why its last load failed, or is emptied.
  static std::shared_ptr<AssetBundle> GetLoadedAssetBundle(const std::string& ab, std::string& error);

  // Our bundles come with no graph beside the manifest, so there is nothing to read.
  static void LoadJsonFromAssetBundleGraph() {}
};
