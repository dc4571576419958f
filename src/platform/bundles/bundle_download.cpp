/*
 * Checks the cache first and otherwise fetches the bundle in a transfer that stores it in the
 * cache itself. Without a transfer the download counts as done and free of error, so
 * GetAssetBundle then opens the cached file.
 */
#include "platform/bundles/bundle_download.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/bundles/bundle_cache.h"
#include "platform/net/http.h"
#include "platform/platform.h"

namespace {

constexpr std::size_t LARGEST_BUNDLE = std::size_t{256} << 20;

}  // namespace

BundleDownload::BundleDownload(std::string address, Hash128 hash)
    : _address(std::move(address)), _hash(hash) {
  if (BundleCache::current().Contains(_address, hash)) return;
  // The transfer works on another thread, so it captures copies of the request and settings and
  // shares ownership of the cache, which then lives at least as long as the work.
  _transfer.emplace([request = HttpRequest{.url = _address, .maxResponseBytes = LARGEST_BUNDLE}, hash,
                     settings = Platform::settings(),
                     cache = BundleCache::current().shared_from_this()](std::stop_token stop) {
    const HttpResponse response = http::Exchange(request, settings, stop);
    if (const std::string failure = response.failure(); !failure.empty()) throw std::runtime_error(failure);
    cache->Store(request.url, hash, response.body);
  });
}

std::string BundleDownload::error() const {
  const std::string reason = _transfer ? _transfer->error() : std::string();
  return reason.empty() ? reason : fmt::format("cannot download {}: {}", _address, reason);
}

std::shared_ptr<AssetBundle> BundleDownload::GetAssetBundle() const {
  return isDone() && !isError() ? BundleCache::current().Open(_address, _hash) : nullptr;
}
