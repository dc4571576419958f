#pragma once

#include <exception>
#include <memory>

#include "app/base/loading_interfaces.h"

class AssetBundleManifest;

// Brings every bundle of the manifest that the cache lacks into it, five at a time. One that fails is left
// for whoever needs it to fetch again. Ends with the first failure that was the device's, as on a full disk,
// or with none.
Task<std::exception_ptr> LoadAllAssetBundlesByMultipleRequests(
    std::shared_ptr<const AssetBundleManifest> manifest, Ref<ILoadingProgressView> progressView);
