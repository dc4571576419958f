#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "data/mapping/sqlite_connection.h"

// One database file in the game's private folder, and the connection to it.
class DBClient {
 public:
  // None while it is not open.
  SQLiteConnection* connection() const { return _connection.get(); }
  std::filesystem::path GetFilePath() const;

  // Closes the connection.
  virtual void Dispose() { _connection.reset(); }
  // Closes it and deletes the file.
  void Delete();

 protected:
  explicit DBClient(std::string_view file_name) : _fileName(file_name) {}
  ~DBClient() = default;

  // Makes these bytes the file, in one step, once `check` has accepted them as a database. Until then, and
  // whenever it fails or the game is killed, the old file stays as it was.
  void Install(std::string_view bytes, void (*check)(SQLiteConnection&));

  std::unique_ptr<SQLiteConnection> _connection;

 private:
  std::string_view _fileName;
};
