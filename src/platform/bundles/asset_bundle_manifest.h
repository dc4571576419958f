#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bundles/hash128.h"

// Whether a bundle may be called this. A name becomes part of an address and of a path, so it holds no
// separator and no "..".
bool IsValidBundleName(std::string_view name);

// The bundle server's list of its bundles and their current versions.
class AssetBundleManifest final {
 public:
  // From {"bundles": {"<name>": {"hash": "<32 hexadecimal digits>"}}}. Anything else is an error.
  static AssetBundleManifest Parse(std::string_view json);

  // In alphabetical order.
  std::vector<std::string> GetAllAssetBundles() const;
  bool Contains(std::string_view name) const { return _hashes.contains(name); }
  // All zeros for a name that is not listed.
  Hash128 GetAssetBundleHash(std::string_view name) const;

 private:
  std::map<std::string, Hash128, std::less<>> _hashes;
};
