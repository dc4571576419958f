#include "platform/bundles/bundle_cache.h"

#include <fmt/format.h>

#include <stdexcept>
#include <system_error>

#include "engine/core/run.h"
#include "platform/bundles/asset_bundle.h"
#include "platform/bundles/asset_bundle_manifest.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

const RunLocal<BundleCache> cache;

bool Matches(const fs::path& file, Hash128 hash) {
  try {
    const std::optional<std::string> bytes = files::ReadIfExists(file);
    return bytes && Hash128::Of(*bytes) == hash;
  } catch (const std::system_error&) {
    return false;  // A file that cannot be read is as good as none: the download replaces it.
  }
}

// Spares the temporary file of another download of the same version, whose name begins like the file's. What
// cannot be removed only takes up room.
void DropOthersBeside(const fs::path& file) {
  std::error_code ignored;
  for (const fs::directory_entry& other : fs::directory_iterator(file.parent_path(), ignored)) {
    if (!other.path().string().starts_with(file.string())) fs::remove(other, ignored);
  }
}

}  // namespace

BundleCache::BundleCache() : _folder(Platform::cacheFolder()) {}

BundleCache& BundleCache::current() { return *cache; }

bool BundleCache::Contains(const std::string& address, Hash128 hash) {
  const fs::path file = FileOf(address, hash);
  if (IsVerified(file)) return fs::exists(file);
  if (!Matches(file, hash)) return false;
  MarkVerified(file);
  return true;
}

std::optional<Hash128> BundleCache::FindAnyVersion(const std::string& address) {
  std::error_code no_folder;
  for (const auto& file : fs::directory_iterator(FileOf(address, {}).parent_path(), no_folder)) {
    const std::string name = file.path().filename();
    const std::optional<Hash128> hash = Hash128::Parse(name.substr(0, name.find('-')));
    if (hash && Contains(address, *hash)) return hash;
  }
  return std::nullopt;
}

std::shared_ptr<AssetBundle> BundleCache::Open(const std::string& address, Hash128 hash) {
  const fs::path file = FileOf(address, hash);
  if (!Contains(address, hash)) return nullptr;
  std::shared_ptr<AssetBundle>& bundle = _open[file];
  if (!bundle) bundle = std::make_shared<AssetBundle>(file);
  return bundle;
}

void BundleCache::Store(const std::string& address, Hash128 hash, std::string_view bytes) {
  const fs::path file = FileOf(address, hash);
  if (const Hash128 actual = Hash128::Of(bytes); actual != hash) {
    throw std::runtime_error(fmt::format("the hash is {} instead of {}", actual.ToString(), hash.ToString()));
  }
  // Whatever stands in the place of the bundle's folder is as good as a damaged bundle.
  files::SetAsideUnlessFolder(file.parent_path());
  files::WriteWhole(file, bytes);
  MarkVerified(file);
  DropOthersBeside(file);
}

// <bundle name>/<hash of the bundle>-<hash of its address>
fs::path BundleCache::FileOf(const std::string& address, Hash128 hash) const {
  const std::string name = address.substr(address.rfind('/') + 1);
  if (!IsValidBundleName(name)) throw std::runtime_error(fmt::format("\"{}\" is no bundle name", name));
  return _folder / name / fmt::format("{}-{}", hash.ToString(), Hash128::Of(address).ToString());
}

bool BundleCache::IsVerified(const fs::path& file) {
  const std::scoped_lock lock(_verifiedMutex);
  return _verified.contains(file);
}

void BundleCache::MarkVerified(const fs::path& file) {
  const std::scoped_lock lock(_verifiedMutex);
  _verified.insert(file);
}
