#include "data/db_client.h"

#include "data/data_services2.h"
#include "platform/files.h"

std::filesystem::path DBClient::GetFilePath() const {
  return DataServices2::GetInnerPersistentDataPath() / _fileName;
}

void DBClient::Delete() {
  Dispose();
  Database::DeleteFiles(GetFilePath());
}

void DBClient::Install(std::string_view bytes, void (*check)(Database&)) {
  const std::filesystem::path candidate = GetFilePath() += ".new";
  files::WriteWhole(candidate, bytes);
  try {
    Database database(candidate, Database::Access::ReadOnly);
    check(database);
  } catch (...) {
    Database::DeleteFiles(candidate);
    throw;
  }
  Dispose();
  // SQLite would replay an earlier file's journal into the new one.
  Database::DeleteJournals(GetFilePath());
  files::Move(candidate, GetFilePath());
  Database::DeleteJournals(candidate);
}
