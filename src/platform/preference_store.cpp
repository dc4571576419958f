#include "platform/preference_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "engine/core/faults.h"
#include "engine/core/run.h"

namespace {

using Value = std::variant<std::int64_t, double, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The table of preferences and its copy in memory, which changes only once the table has.
class Table final {
 public:
  explicit Table(const std::filesystem::path& file)
      : _database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
    // A commit to the write-ahead log is a plain write: safe against a kill without waiting for the disk.
    _database.exec(
        "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL;"
        "CREATE TABLE IF NOT EXISTS preference (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    SQLite::Statement rows(_database, "SELECT key, value FROM preference");
    while (rows.executeStep()) {
      const SQLite::Column value = rows.getColumn(1);
      Value& kept = _values[rows.getColumn(0).getString()];
      if (value.isInteger()) {
        kept = value.getInt64();
      } else if (value.isFloat()) {
        kept = value.getDouble();
      } else {
        kept = value.getString();
      }
    }
  }

  const Value* Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found != _values.end() ? &found->second : nullptr;
  }

  void Set(const std::string& key, Value value) {
    if (const Value* old = Find(key); old != nullptr && *old == value) return;
    SQLite::Statement write(_database, "INSERT OR REPLACE INTO preference VALUES (?, ?)");
    write.bind(1, key);
    std::visit([&](const auto& held) { write.bind(2, held); }, value);
    write.exec();
    _values[key] = std::move(value);
  }

  void Delete(const std::string& key) {
    SQLite::Statement erase(_database, "DELETE FROM preference WHERE key = ?");
    erase.bind(1, key);
    erase.exec();
    _values.erase(key);
  }

  void Flush() { _database.exec("PRAGMA wal_checkpoint(FULL)"); }

  // Each transaction keeps the values in memory as they were when it began. Only an inner one is a savepoint,
  // whose rollback could need a disk that has run full.
  void Begin() {
    _database.exec(_before.empty() ? "BEGIN IMMEDIATE" : "SAVEPOINT preferences");
    _before.push_back(_values);
  }

  void Commit() {
    _database.exec(_before.size() == 1 ? "COMMIT" : "RELEASE preferences");
    _before.pop_back();
  }

  void RollBack() {
    const bool outermost = _before.size() == 1;
    _values = std::move(_before.back());
    _before.pop_back();
    // After some errors, such as a full disk, SQLite has already rolled everything back.
    if (sqlite3_get_autocommit(_database.getHandle()) != 0) return;
    _database.exec(outermost ? "ROLLBACK" : "ROLLBACK TO preferences; RELEASE preferences");
  }

 private:
  SQLite::Database _database;
  Values _values;
  std::vector<Values> _before;
};

const RunLocal<std::optional<Table>> opened;

Table& table() {
  if (!*opened) throw std::logic_error("the platform is not open");
  return **opened;
}

template <class Kind>
Kind Get(std::string_view key, Kind fallback) {
  const Kind* value = std::get_if<Kind>(table().Find(key));
  return value != nullptr ? *value : fallback;
}

}  // namespace

void PreferenceStore::Open(const std::filesystem::path& file) {
  try {
    opened->emplace(file);
  } catch (const SQLite::Exception& error) {
    throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), error.what()));
  }
}

int PreferenceStore::GetInt(std::string_view key, int fallback) {
  return static_cast<int>(GetLong(key, fallback));
}

std::int64_t PreferenceStore::GetLong(std::string_view key, std::int64_t fallback) {
  return Get(key, fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) {
  return static_cast<float>(Get<double>(key, fallback));
}

bool PreferenceStore::GetBool(std::string_view key, bool fallback) { return GetLong(key, fallback) != 0; }

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void PreferenceStore::SetInt(std::string_view key, int value) { SetLong(key, value); }

void PreferenceStore::SetLong(std::string_view key, std::int64_t value) {
  table().Set(std::string(key), value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
  table().Set(std::string(key), double{value});
}

void PreferenceStore::SetBool(std::string_view key, bool value) { SetLong(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  table().Set(std::string(key), std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) { return table().Find(key) != nullptr; }

void PreferenceStore::DeleteKey(std::string_view key) { table().Delete(std::string(key)); }

void PreferenceStore::Flush() { table().Flush(); }

PreferenceStore::Transaction::Transaction() { table().Begin(); }

PreferenceStore::Transaction::~Transaction() {
  if (!_committed) Faults::Guard("rolling back the preferences", [] { table().RollBack(); });
}

void PreferenceStore::Transaction::Commit() {
  table().Commit();
  _committed = true;
}
