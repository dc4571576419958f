#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/routines/routine.h"
#include "platform/bundles/asset_bundle.h"
#include "platform/bundles/asset_bundle_manifest.h"

// Something that the bundle service is fetching. Copies watch the same fetch, and a routine waits for it with
// `co_await`.
template <class T>
class BundleOperation final {
 public:
  bool isDone() const { return _outcome->done; }
  auto operator co_await() const {
    return Until([outcome = _outcome.get()] { return outcome->done; });
  }

  // None until it is done, and when it has failed.
  const std::shared_ptr<T>& result() const { return _outcome->result; }
  const std::string& error() const { return _outcome->error; }

 private:
  friend class BundleService;

  struct Outcome {
    bool done = false;
    std::shared_ptr<T> result;
    std::string error;
  };

  void Succeed(std::shared_ptr<T> result) const { *_outcome = {.done = true, .result = std::move(result)}; }
  void Fail(std::string error) const { *_outcome = {.done = true, .error = std::move(error)}; }

  std::shared_ptr<Outcome> _outcome = std::make_shared<Outcome>();
};

using ManifestLoad = BundleOperation<const AssetBundleManifest>;
using BundleLoad = BundleOperation<AssetBundle>;

// One asset on its way out of a bundle. When the bundle is in the cache, it is done as soon as it is made.
template <Asset T>
class AssetLoad final {
 public:
  AssetLoad(BundleLoad bundle, std::string name) : _bundle(std::move(bundle)), _name(std::move(name)) {}

  bool isDone() const { return _bundle.isDone(); }
  auto operator co_await() const { return _bundle.operator co_await(); }

  // None until it is done, and when the bundle or the asset is missing.
  T asset() const { return _bundle.result() ? _bundle.result()->template LoadAsset<T>(_name) : T(); }
  // Why the bundle could not be had; empty when it could.
  const std::string& error() const { return _bundle.error(); }

 private:
  BundleLoad _bundle;
  std::string _name;
};

// Loads content bundles by name: from the cache, or else from the server by way of the cache. Loads are
// counted, and a bundle is loaded until each has been matched by an unload. Assets outlive their bundle.
class BundleService final {
 public:
  // The folder of this platform's bundles on the server, and the name of the manifest in it.
  static constexpr std::string_view PLATFORM_FOLDER = "Android";

  // The platform's folder lies directly below this address.
  static void SetSourceUrl(std::string address);
  // The address of the platform's folder, ending in "/".
  static const std::string& downloadUrl();

  // A load that finds no manifest asks for one itself, and failing that makes do with what the cache holds.
  static ManifestLoad LoadManifest();

  static BundleLoad LoadBundle(const std::string& name);
  template <Asset T>
  static AssetLoad<T> LoadAssetAsync(const std::string& bundle, std::string asset) {
    return {LoadBundle(bundle), std::move(asset)};
  }
  // Does nothing for a bundle that no load holds.
  static void UnloadBundle(const std::string& name);

  // Whether the bundle can be loaded without the server: the manifest's version of it, or any version while
  // there is no manifest.
  static bool IsCached(const std::string& name);
  // Whether the bundle has arrived and a load still holds it.
  static bool IsDownloaded(const std::string& name);
  // The bundle on the same condition, else none. `error` tells why its last load failed, or is emptied.
  static std::shared_ptr<AssetBundle> GetLoadedBundle(const std::string& name, std::string& error);

 private:
  static Routine FetchManifest(ManifestLoad load);
  static Routine FetchBundle(std::string name, BundleLoad load);
  static BundleLoad BeginLoad(const std::string& name);
};
