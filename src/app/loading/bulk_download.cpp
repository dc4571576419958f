/*
 * Walks the manifest's bundle names once, starts a download for each that the cache lacks, and
 * holds the unfinished ones in a single list. The wait routine does two jobs on that list: it
 * drops what is done and notes the failure to hand back. A failure therefore comes to light only
 * during a wait, the last of which empties the list.
 */
#include "app/loading/bulk_download.h"

#include <algorithm>
#include <list>

#include "app/base/storage_failure.h"
#include "data/assets/asset_bundle_loader.h"
#include "platform/bundles/bundle_cache.h"
#include "platform/bundles/bundle_download.h"

namespace {

constexpr std::size_t MAX_IN_FLIGHT = 5;
// Of the bundles that are cached already, only every so many-th is reported and costs a frame.
constexpr std::size_t REPORT_EVERY = 50;

// Keeps the first of the failures that the device is to blame for.
Routine WaitUntilFewerThan(std::size_t count, std::list<BundleDownload>* pending,
                           std::exception_ptr* unkept) {
  co_await Until([&] {
    pending->remove_if([&](const BundleDownload& download) {
      // Read before the entry is removed, since the failure goes with the download. Whatever the
      // outcome, a finished download frees its place.
      if (!*unkept && IsStorageFailure(download.failure())) *unkept = download.failure();
      return download.isDone();
    });
    return pending->size() < count;
  });
}

}  // namespace

Task<std::exception_ptr> LoadAllAssetBundlesByMultipleRequests(
    std::shared_ptr<const AssetBundleManifest> manifest, Ref<ILoadingProgressView> progressView) {
  const std::vector<std::string> names = manifest->GetAllAssetBundles();
  std::list<BundleDownload> pending;
  std::exception_ptr unkept;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string address = AssetBundleLoader::GetAssetBundleUrl(names[i]);
    const Hash128 hash = manifest->GetAssetBundleHash(names[i]);
    const bool cached = BundleCache::current().Contains(address, hash);
    if (cached && i % REPORT_EVERY != 0) continue;

    progressView->UpdateProgress("データダウンロード中",
                                 static_cast<float>(i) / static_cast<float>(names.size()));
    if (cached) {
      co_await EndOfFrame();
    } else {
      pending.emplace_back(address, hash);
    }
    // With five pending this waits until at most four are left, so the next one added makes five
    // again and never six.
    if (pending.size() >= MAX_IN_FLIGHT) co_await WaitUntilFewerThan(MAX_IN_FLIGHT, &pending, &unkept);
  }
  co_await WaitUntilFewerThan(1, &pending, &unkept);
  co_return unkept;
}
