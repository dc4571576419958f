/*
 * Creates the user and master databases as empty files, then boots the services on them. The files
 * are created once, in the constructor; a restart only boots again. `_content` stays open beside
 * the game's own connections, so that a test can add master rows.
 */
#include "support/data_test.h"

#include "app/base/application_time.h"
#include "data/master_db_client.h"
#include "data/rows/tables.h"
#include "data/user_db_client.h"
#include "progression/cards/multiple_deck_manager.h"

namespace {

std::unique_ptr<SQLiteConnection> OpenWithoutWaitingForTheDisk(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  auto database = std::make_unique<SQLiteConnection>(file, SQLiteConnection::Access::ReadWriteCreate);
  // The setting belongs to this connection and is not stored in the file, so each opening sets it
  // again.
  database->Execute("PRAGMA synchronous = OFF");
  return database;
}

}  // namespace

void CreateDatabase(const std::filesystem::path& file, const std::vector<const TableSchema*>& tables) {
  const auto database = OpenWithoutWaitingForTheDisk(file);
  Transaction transaction(*database);
  for (const TableSchema* table : tables) database->CreateTable(*table);
  transaction.Commit();
}

DataTest::DataTest() {
  CreateDatabase(UserDBClient().GetFilePath(), UserTables());
  const std::filesystem::path master = MasterDBClient(nullptr).GetFilePath();
  CreateDatabase(master, MasterTables());
  _content = OpenWithoutWaitingForTheDisk(master);
  Boot();
}

void DataTest::Restart() {
  PlatformTest::Restart();
  Boot();
}

void DataTest::RestartAt(std::int64_t unix_seconds) {
  // An absolute time, not an offset, and set before the restart so that Boot already runs at it.
  options.fixedTime = unix_seconds;
  Restart();
}

void DataTest::Boot() {
  SceneObject& boot = AddRoot("Boot");
  auto& manager = boot.Add<GameDataManager>();
  manager.config = config;
  manager.set_enabled(false);  // Or it would set off for the title.
  boot.Add<MultipleDeckManager>();

  bool no_time = false;
  // `no_time` is an out parameter: it comes back true when no time could be had.
  ApplicationTime::instance()->Init(no_time);
  EXPECT_FALSE(no_time);
  Finish(DataServices2::instance()->Initialize(nullptr));
}
