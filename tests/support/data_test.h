#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "app/base/game_data_manager.h"
#include "data/data_services2.h"
#include "data/user_data.h"
#include "support/platform_test.h"

// Makes a database file with these tables and no rows.
void CreateDatabase(const std::filesystem::path& file, const std::vector<const TableSchema*>& tables);

// A run as the title's loading leaves it, with a boot object, the trusted time and both databases open on
// real files, but without a single row. Models read the master data once, so a test adds its rows before it
// asks them, or restarts in between.
class DataTest : public PlatformTest {
 protected:
  DataTest();

  // Quits and starts again, with `config` as it is now.
  void Restart();
  // The same, some seconds later or earlier.
  void RestartAt(std::int64_t unix_seconds);

  static GameDataManager& game() { return *GameDataManager::instance(); }
  static UserData& wallet() { return UserData::CreateInstance(); }
  // The master database, open for writing.
  SQLiteConnection& content() { return *_content; }

  GameConfig config;

 protected:
  // Opens the databases as the title's loading does, in a run whose platform is open.
  void Boot();

 private:
  std::unique_ptr<SQLiteConnection> _content;
};
