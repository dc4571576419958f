/*
 * Opens the two databases and hands out their connections. Initialize stores neither client until
 * both are ready, so a failure in either leaves the members as they were.
 */
#include "data/data_services2.h"

#include <stdexcept>

#include "data/master_db_client.h"
#include "data/user_db_client.h"
#include "platform/platform.h"

namespace {

SQLiteConnection& ConnectionOf(const DBClient* client) {
  // After Delete the clients still exist but their connections are closed, so both must be tested.
  if (client == nullptr || client->connection() == nullptr)
    throw std::logic_error("the databases are not open");
  return *client->connection();
}

}  // namespace

std::filesystem::path DataServices2::GetInnerPersistentDataPath() { return Platform::filesFolder(); }

// Defined here because unique_ptr needs the complete client types to delete them.
DataServices2::DataServices2() = default;
DataServices2::~DataServices2() = default;

Routine DataServices2::Initialize(std::shared_ptr<const AssetBundleManifest> manifest) {
  auto user = std::make_unique<UserDBClient>();
  co_await user->Initialize();
  auto master = std::make_unique<MasterDBClient>(std::move(manifest));
  co_await master->Initialize();
  _master = std::move(master);
  _user = std::move(user);
}

void DataServices2::Delete() {
  if (_master) _master->Delete();
  if (_user) _user->Delete();
}

SQLiteConnection& MasterDB() { return ConnectionOf(DataServices2::instance()->master_db()); }

SQLiteConnection& UserDB() { return ConnectionOf(DataServices2::instance()->user_db()); }
