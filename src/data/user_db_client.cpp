/*
 * Brings the save database into use: closes any earlier connection, copies the seed if there is no
 * file, then checks and opens the file. The seed and the save pass the same check. Once open, the
 * connection also takes over the preferences, until Dispose gives them back.
 */
#include "data/user_db_client.h"

#include <algorithm>
#include <array>

#include "data/rows/gasha_rows.h"
#include "data/rows/prepared_file_rows.h"
#include "data/rows/stage_rows.h"
#include "data/rows/tables.h"
#include "data/save_transaction.h"
#include "data/unreadable_file.h"
#include "engine/core/faults.h"
#include "platform/net/web_request.h"
#include "platform/packaged_resources.h"
#include "platform/preference_store.h"

namespace {

// Early seeds lack these.
std::array<const TableSchema*, 3> LateTables() {
  return {&TblEventQuestAllClearHistory::schema(), &TblStoreReceipt::schema(), &TblPreparedFile::schema()};
}

// A missing late table passes, because Open creates it afterwards; any other missing table fails.
// A table added to UserTables later must also join LateTables, or older saves are refused.
void RequireSave(SQLiteConnection& database) {
  database.RequireIntact();
  for (const TableSchema* table : UserTables()) {
    if (std::ranges::count(LateTables(), table) == 0) database.RequireTable(*table);
  }
}

}  // namespace

Routine UserDBClient::Initialize() {
  Dispose();
  if (!std::filesystem::exists(GetFilePath())) co_await CopySeed();
  Open();
  co_await NextFrame();
}

std::string UserDBClient::GetStreamingAssetsDatabasePath() {
  return PackagedResources::folderUrl() + user_database;
}

Routine UserDBClient::CopySeed() {
  const WebRequest seed(GetStreamingAssetsDatabasePath());
  co_await seed;
  try {
    if (!seed.error().empty()) throw std::runtime_error(seed.error());
    Install(seed.bytes(), RequireSave);
  } catch (const std::exception& error) {
    throw UnreadableFile("初期データ", (PackagedResources::folder() / user_database).string(), error.what());
  }
}

void UserDBClient::Open() {
  try {
    // Stays local until the checks and table creation succeed, so that _connection never holds a
    // database that failed them.
    auto database =
        std::make_unique<SQLiteConnection>(GetFilePath(), SQLiteConnection::Access::ReadWriteCreate);
    // Before the first write, so that a damaged save is left as it is.
    RequireSave(*database);
    database->UseRollbackJournal();
    for (const TableSchema* table : LateTables()) database->CreateTable(*table);
    _connection = std::move(database);
  } catch (const std::exception& error) {
    throw UnreadableFile("セーブデータ", GetFilePath().string(), error.what());
  }
  // Outside the try block, so a failure from here on is not reported as an unreadable save.
  PreferenceStore::WriteThrough(_connection->native());
  SaveTransaction::CompletePrepared(*_connection);
  // Both files have been read by now: the preferences when the platform opened them.
  Faults::Guard("deleting what earlier commits left", [this] { _connection->DeleteDeadSuperJournals(); });
}

void UserDBClient::Dispose() {
  // Must come before the base class closes the connection that the preferences are written
  // through. Without a connection there is nothing to hand back.
  if (_connection) PreferenceStore::WriteOwn();
  DBClient::Dispose();
}
