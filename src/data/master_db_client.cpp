#include "data/master_db_client.h"

#include "data/assets/asset_bundle_loader.h"
#include "data/unreadable_file.h"
#include "platform/bundles/asset_bundle_manifest.h"
#include "platform/bundles/bundle_cache.h"
#include "platform/preference_store.h"

std::string MasterDBClient::GetVersion() { return PreferenceStore::GetString(prefKey); }

void MasterDBClient::SetVersion(std::string_view hash) { PreferenceStore::SetString(prefKey, hash); }

MasterDBClient::MasterDBClient(std::shared_ptr<const AssetBundleManifest> current_manifest)
    : DBClient(assetBundleName), manifest(std::move(current_manifest)) {}

Routine MasterDBClient::Initialize() {
  Dispose();
  try {
    // A file that counts as current may still have been damaged on the disk: it is installed again.
    if (HasCreateDatabase() && OpenIfSound()) co_return;
    co_await InstallFromBundle();
    Open();
  } catch (const std::exception& error) {
    throw UnreadableFile("ゲームデータ", GetFilePath().string(), error.what());
  }
}

bool MasterDBClient::HasCreateDatabase() const {
  if (manifest) {
    const Hash128 hash = manifest->GetAssetBundleHash(assetBundleName);
    if (!BundleCache::current().Contains(AssetBundleLoader::GetAssetBundleUrl(assetBundleName), hash))
      return false;
    if (GetVersion() != hash.ToString()) return false;
  }
  return std::filesystem::exists(GetFilePath());
}

void MasterDBClient::WriteFile(std::string_view db) {
  Install(db, [](SQLiteConnection& candidate) { candidate.RequireIntact(); });
}

Routine MasterDBClient::InstallFromBundle() {
  AssetBundleLoader::UnloadAssetBundle(assetBundleName);
  const auto load = AssetBundleLoader::LoadAssetAsync<TextAsset>(assetBundleName, assetBundleName);
  co_await load;
  const TextAsset bytes = load.asset();
  AssetBundleLoader::UnloadAssetBundle(assetBundleName);
  if (!bytes) throw std::runtime_error(load.error().empty() ? "its bundle does not hold it" : load.error());

  WriteFile(*bytes);
  // Only now, so that a run which is killed in between installs again.
  if (manifest) SetVersion(manifest->GetAssetBundleHash(assetBundleName).ToString());
}

void MasterDBClient::Open() {
  try {
    auto database = std::make_unique<SQLiteConnection>(GetFilePath(), SQLiteConnection::Access::ReadOnly);
    database->RequireIntact();
    _connection = std::move(database);
  } catch (...) {
    // Unlike a save, this file can be had again from its bundle. Gone, it is installed anew, with or
    // without a manifest: at once when it was the file already in place, else at the next start.
    SQLiteConnection::DeleteFiles(GetFilePath());
    throw;
  }
}

bool MasterDBClient::OpenIfSound() {
  try {
    Open();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
