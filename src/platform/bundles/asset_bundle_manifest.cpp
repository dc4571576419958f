/*
 * Reads the server's JSON into a sorted map of bundle names and hashes, from which the lookups
 * answer. One bad entry makes Parse throw, so no partial manifest comes out.
 */
#include "platform/bundles/asset_bundle_manifest.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <ranges>
#include <stdexcept>

#include "platform/net/url.h"

bool IsValidBundleName(std::string_view name) {
  // The ".." test covers the whole name, so "a..b" is refused too, as is a name that escaping
  // would change.
  return !name.empty() && name != "." && name.find("..") == std::string_view::npos &&
         url::Escape(name) == name;
}

AssetBundleManifest AssetBundleManifest::Parse(std::string_view json) {
  AssetBundleManifest manifest;
  const auto document = nlohmann::json::parse(json);
  for (const auto& [name, entry] : document.at("bundles").get_ref<const nlohmann::json::object_t&>()) {
    if (!IsValidBundleName(name)) throw std::runtime_error(fmt::format("\"{}\" is no bundle name", name));
    const std::optional<Hash128> hash = Hash128::Parse(entry.at("hash").get<std::string>());
    if (!hash) throw std::runtime_error(fmt::format("the hash of \"{}\" is malformed", name));
    manifest._hashes.emplace(name, *hash);
  }
  return manifest;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  const auto names = std::views::keys(_hashes);
  return {names.begin(), names.end()};
}

Hash128 AssetBundleManifest::GetAssetBundleHash(std::string_view name) const {
  const auto found = _hashes.find(name);
  // Zeros are also a hash that Parse accepts, so it takes Contains to tell an unlisted name.
  return found != _hashes.end() ? found->second : Hash128{};
}
