#pragma once

#include <filesystem>
#include <memory>

#include "app/base/persistent_singleton_component.h"
#include "data/mapping/sqlite_connection.h"

class AssetBundleManifest;
class MasterDBClient;
class UserDBClient;

// The two databases of the run: the master database with the game's content, and the user database with the
// player's progress. The title's loading opens them once, before anything reads a table.
class DataServices2 final : public PersistentSingletonComponent<DataServices2> {
 public:
  // The folder that holds both databases and the wallet.
  static std::filesystem::path GetInnerPersistentDataPath();

  DataServices2();
  ~DataServices2() override;

  // `manifest` may be none. Ends with an `UnreadableFile` when either database cannot be had.
  Routine Initialize(std::shared_ptr<const AssetBundleManifest> manifest);
  // Closes both databases and deletes their files.
  void Delete();

  // Both are none until `Initialize` has succeeded.
  MasterDBClient* master_db() const { return _master.get(); }
  UserDBClient* user_db() const { return _user.get(); }

 private:
  std::unique_ptr<MasterDBClient> _master;
  std::unique_ptr<UserDBClient> _user;
};

// The open connections. Asking for one that is not open is an error.
SQLiteConnection& MasterDB();
SQLiteConnection& UserDB();
