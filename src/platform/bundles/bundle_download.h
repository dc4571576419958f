#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/routines/routine.h"
#include "platform/bundles/hash128.h"
#include "platform/net/transfer.h"

class AssetBundle;

// Brings one version of a bundle into the cache. It begins when it is made, is done at once when the cache
// already holds that version, and is abandoned when it is dropped. A failure leaves the cache as it was.
class BundleDownload final {
 public:
  BundleDownload(std::string address, Hash128 hash);

  bool isDone() const { return !_transfer || _transfer->isDone(); }
  auto operator co_await() const {
    return Until([this] { return isDone(); });
  }

  // Empty unless the download is done and has failed.
  std::string error() const;
  bool isError() const { return !error().empty(); }
  // The error itself, or none: what tells a full disk from a lost server.
  std::exception_ptr failure() const { return _transfer ? _transfer->failure() : nullptr; }
  // None unless it is done and has succeeded.
  std::shared_ptr<AssetBundle> GetAssetBundle() const;

 private:
  std::string _address;
  Hash128 _hash;
  std::optional<Transfer> _transfer;
};
