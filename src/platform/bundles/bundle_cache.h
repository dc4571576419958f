#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/bundles/hash128.h"

class AssetBundle;

// The bundles on this device, by address and hash, one version of each. A file counts only while its bytes
// match its hash, which is tested once in a run; so a damaged one reads as absent and is fetched again.
class BundleCache final : public std::enable_shared_from_this<BundleCache> {
 public:
  BundleCache();

  static BundleCache& current();

  bool Contains(const std::string& address, Hash128 hash);
  // The version that is here, for a game that cannot learn which is the newest.
  std::optional<Hash128> FindAnyVersion(const std::string& address);
  // None when the bundle is not here. It stays open for the run, so opening it again costs nothing.
  std::shared_ptr<AssetBundle> Open(const std::string& address, Hash128 hash);

  // Takes a download in and drops the version it supersedes. Bytes that do not match the hash are an error
  // and change nothing. This alone may be called from a transfer's thread.
  void Store(const std::string& address, Hash128 hash, std::string_view bytes);

 private:
  std::filesystem::path FileOf(const std::string& address, Hash128 hash) const;
  bool IsVerified(const std::filesystem::path& file);
  void MarkVerified(const std::filesystem::path& file);

  const std::filesystem::path _folder;
  std::map<std::filesystem::path, std::shared_ptr<AssetBundle>> _open;
  std::mutex _verifiedMutex;
  std::set<std::filesystem::path> _verified;
};
