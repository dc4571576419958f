/*
 * Finds, deletes and replaces a database file; a replacement is written and checked beside the old
 * file before it is moved over it.
 */
#include "data/db_client.h"

#include "data/data_services2.h"
#include "platform/files.h"

std::filesystem::path DBClient::GetFilePath() const {
  return DataServices2::GetInnerPersistentDataPath() / _fileName;
}

void DBClient::Delete() {
  Dispose();
  SQLiteConnection::DeleteFiles(GetFilePath());
}

// Leaves the connection closed on success, so the caller must open it again.
void DBClient::Install(std::string_view bytes, void (*check)(SQLiteConnection&)) {
  const std::filesystem::path candidate = GetFilePath() += ".new";
  files::WriteWhole(candidate, bytes);
  try {
    // The enclosing block closes the candidate before it is moved or deleted.
    SQLiteConnection database(candidate, SQLiteConnection::Access::ReadOnly);
    check(database);
  } catch (...) {
    SQLiteConnection::DeleteFiles(candidate);
    throw;
  }
  Dispose();
  // SQLite would replay an earlier file's journal into the new one.
  SQLiteConnection::DeleteJournals(GetFilePath());
  files::Move(candidate, GetFilePath());
  SQLiteConnection::DeleteJournals(candidate);
}
