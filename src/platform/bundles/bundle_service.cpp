/*
 * Runs manifest and bundle fetches as routines and keeps their outcomes in state that belongs to
 * the run. LoadBundle counts a hold and starts FetchBundle, which waits for a manifest if it needs
 * one, picks a version and lets BundleDownload fill the cache. Callers and routine share one
 * outcome, which the routine ends with Succeed or Fail. SetSourceUrl has to come before the loads,
 * since their addresses are built from the stored URL.
 */
#include "platform/bundles/bundle_service.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/run.h"
#include "engine/routines/scheduler.h"
#include "platform/bundles/bundle_cache.h"
#include "platform/bundles/bundle_download.h"
#include "platform/net/url.h"
#include "platform/net/web_request.h"

namespace {

struct Held {
  BundleLoad load;
  int count = 0;
};

struct State {
  std::string downloadUrl;
  std::optional<ManifestLoad> manifestLoad;  // The latest, whatever came of it.
  // Replaced when a fetch succeeds, so a failed reload leaves the earlier manifest in use.
  std::shared_ptr<const AssetBundleManifest> manifest;
  std::map<std::string, Held> bundles;
};

const RunLocal<State> state;

// Takes the manifest's version, or any cached one when there is no manifest. FetchBundle has seen
// to it by then that a manifest load exists, so the last line can read its error.
Hash128 VersionToLoad(const std::string& name) {
  if (state->manifest) {
    if (!state->manifest->Contains(name)) throw std::runtime_error("the manifest lists no bundle " + name);
    return state->manifest->GetAssetBundleHash(name);
  }
  if (const auto cached = BundleCache::current().FindAnyVersion(state->downloadUrl + name)) return *cached;
  throw std::runtime_error(state->manifestLoad->error());
}

}  // namespace

void BundleService::SetSourceUrl(std::string address) {
  state->downloadUrl = fmt::format("{}{}/", url::AsFolder(std::move(address)), PLATFORM_FOLDER);
}

const std::string& BundleService::downloadUrl() { return state->downloadUrl; }

ManifestLoad BundleService::LoadManifest() {
  // A fetch still under way is shared; a finished one, good or bad, is followed by a new fetch.
  if (!state->manifestLoad || state->manifestLoad->isDone()) {
    Scheduler::current().Start(FetchManifest(state->manifestLoad.emplace()), nullptr);
  }
  return *state->manifestLoad;
}

BundleLoad BundleService::LoadBundle(const std::string& name) {
  Held& held = state->bundles[name];
  const bool failed = !held.load.error().empty();
  // A failed load is retried even while others hold the bundle, and the new hold counts either
  // way: two calls need two unloads. Copies of the failed load keep its error.
  if (held.count++ == 0 || failed) held.load = BeginLoad(name);
  return held.load;
}

void BundleService::UnloadBundle(const std::string& name) {
  const auto held = state->bundles.find(name);
  // A fetch still running owns its share of the outcome, so erasing the entry does not disturb it.
  if (held != state->bundles.end() && --held->second.count == 0) state->bundles.erase(held);
}

bool BundleService::IsCached(const std::string& name) {
  const std::string address = state->downloadUrl + name;
  if (!state->manifest) return BundleCache::current().FindAnyVersion(address).has_value();
  // Contains comes first because an unlisted name would yield an all-zero hash.
  return state->manifest->Contains(name) &&
         BundleCache::current().Contains(address, state->manifest->GetAssetBundleHash(name));
}

bool BundleService::IsDownloaded(const std::string& name) {
  std::string error;
  return GetLoadedBundle(name, error) != nullptr;
}

std::shared_ptr<AssetBundle> BundleService::GetLoadedBundle(const std::string& name, std::string& error) {
  error.clear();
  const auto held = state->bundles.find(name);
  if (held == state->bundles.end()) return nullptr;
  error = held->second.load.error();
  return held->second.load.result();
}

// The first step runs inside the call, and it is the only one for a bundle that is cached.
BundleLoad BundleService::BeginLoad(const std::string& name) {
  BundleLoad load;
  Scheduler::current().Start(FetchBundle(name, load), nullptr);
  return load;
}

Routine BundleService::FetchManifest(ManifestLoad load) {
  // The manifest is named like its folder, so the address ends in "Android/Android".
  const std::string address = fmt::format("{}{}", state->downloadUrl, PLATFORM_FOLDER);
  try {
    const WebRequest request(address);
    co_await request;
    if (!request.error().empty()) throw std::runtime_error(request.error());
    state->manifest = std::make_shared<AssetBundleManifest>(AssetBundleManifest::Parse(request.bytes()));
    load.Succeed(state->manifest);
  } catch (const std::exception& error) {
    load.Fail(fmt::format("cannot load the manifest {}: {}", address, error.what()));
  }
}

Routine BundleService::FetchBundle(std::string name, BundleLoad load) {
  try {
    if (!IsValidBundleName(name)) throw std::runtime_error(fmt::format("\"{}\" is no bundle name", name));
    const std::string address = state->downloadUrl + name;
    // Once the manifest has failed, cached bundles do not each wait for the server to fail again.
    const bool manifest_failed = state->manifestLoad && !state->manifestLoad->error().empty();
    // Waits when no manifest has been tried, when one is under way, or when it failed and nothing
    // is cached. The outcome is not tested here: VersionToLoad falls back to the cache or throws.
    if (!state->manifest && !(manifest_failed && BundleCache::current().FindAnyVersion(address))) {
      const ManifestLoad manifest = LoadManifest();
      co_await manifest;
    }
    const BundleDownload download(address, VersionToLoad(name));
    co_await download;
    if (download.isError()) throw std::runtime_error(download.error());
    load.Succeed(download.GetAssetBundle());
  } catch (const std::exception& error) {
    // The load must end here too, or routines waiting for it would not resume.
    load.Fail(error.what());
  }
}
