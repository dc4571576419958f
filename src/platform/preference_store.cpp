#include "platform/preference_store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <variant>

#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "platform/files.h"

namespace {

using Value = std::variant<std::int64_t, double, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr const char* SHARED_SCHEMA = "preferences";
// How long a statement waits for another program that holds the file.
constexpr int BUSY_TIMEOUT_MS = 1000;

// Whether SQLite found the file to be something other than a sound database.
bool IsDamage(const SQLite::Exception& error) {
  const int code = error.getErrorCode() & 0xff;
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_FORMAT;
}

// The table of preferences and its copy in memory, which changes only once the table has. It is written
// through a connection of its own, or through one that it has been handed along with other files.
class Table final {
 public:
  explicit Table(std::filesystem::path file) : _file(std::move(file)) {
    try {
      OpenOwn();
    } catch (const SQLite::Exception& error) {
      if (!IsDamage(error)) throw;
      const std::filesystem::path damaged = SetAside(error.what());
      OpenOwn();
      Salvage(damaged);
    }
  }

  const Value* Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found != _values.end() ? &found->second : nullptr;
  }

  void Set(const std::string& key, Value value) {
    if (const Value* old = Find(key); old != nullptr && *old == value) return;
    SQLite::Statement write(*_database,
                            fmt::format("INSERT OR REPLACE INTO {}.preference VALUES (?, ?)", _schema));
    write.bind(1, key);
    std::visit([&](const auto& held) { write.bind(2, held); }, value);
    write.exec();
    _values[key] = std::move(value);
  }

  void Delete(const std::string& key) {
    SQLite::Statement erase(*_database, fmt::format("DELETE FROM {}.preference WHERE key = ?", _schema));
    erase.bind(1, key);
    erase.exec();
    _values.erase(key);
  }

  void WriteThrough(SQLite::Database& connection) {
    if (_database == &connection) return;
    SQLite::Statement attach(connection, fmt::format("ATTACH DATABASE ? AS {}", SHARED_SCHEMA));
    attach.bind(1, _file.string());
    attach.exec();
    _own.reset();
    _database = &connection;
    _schema = SHARED_SCHEMA;
    Prepare();
  }

  void WriteOwn() {
    if (_own) return;
    const std::string schema = std::exchange(_schema, "main");
    SQLite::Database& shared = *std::exchange(_database, nullptr);
    Faults::Guard("handing the preferences back",
                  [&] { shared.exec(fmt::format("DETACH DATABASE {}", schema)); });
    // What is in memory is what the file holds.
    ConnectOwn();
  }

  void ReadAgain() {
    Values values;
    ReadInto(values, *_database, _schema);
    _values = std::move(values);
  }

 private:
  // At the start, which finds out whether the file is sound and reads it.
  void OpenOwn() {
    ConnectOwn();
    if (_own->execAndGet("PRAGMA quick_check(1)").getString() != "ok") {
      throw SQLite::Exception("the preferences fail their check", SQLITE_CORRUPT);
    }
    ReadAgain();
  }

  void ConnectOwn() {
    _own.emplace(_file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, BUSY_TIMEOUT_MS);
    _database = &*_own;
    Prepare();
  }

  // A rollback journal, so that a connection that also writes other files commits them all at once, and
  // full syncs, so that a commit outlasts a power cut. Each connection sets them for itself.
  void Prepare() {
    _database->exec(
        fmt::format("PRAGMA {0}.journal_mode = TRUNCATE; PRAGMA {0}.synchronous = FULL;"
                    "CREATE TABLE IF NOT EXISTS {0}.preference (key TEXT PRIMARY KEY, value) WITHOUT ROWID",
                    _schema));
  }

  // Reads the rows in the order of their keys, until the last or the first that cannot be read.
  static void ReadInto(Values& values, SQLite::Database& database, std::string_view schema) {
    SQLite::Statement rows(database, fmt::format("SELECT key, value FROM {}.preference", schema));
    while (rows.executeStep()) {
      const SQLite::Column value = rows.getColumn(1);
      Value& kept = values[rows.getColumn(0).getString()];
      if (value.isInteger()) {
        kept = value.getInt64();
      } else if (value.isFloat()) {
        kept = value.getDouble();
      } else {
        kept = value.getString();
      }
    }
  }

  // What can still be read of the file that was set aside comes along into the new one, in one commit; the
  // rest starts at its defaults.
  void Salvage(const std::filesystem::path& damaged) {
    Values found;
    try {
      SQLite::Database old(damaged.string(), SQLite::OPEN_READONLY);
      ReadInto(found, old, "main");
    } catch (const SQLite::Exception&) {
      // Past the damage, nothing more is to be had.
    }
    if (found.empty()) return;
    SQLite::Transaction salvage(*_database);
    for (auto& [key, value] : found) Set(key, std::move(value));
    salvage.commit();
  }

  // The damaged file goes aside with its journals, which belong to it alone.
  std::filesystem::path SetAside(std::string_view why) {
    _own.reset();
    Faults::Report(_file.string(), fmt::format("the file is damaged and was set aside: {}", why));
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
      const std::filesystem::path journal = _file.string() + suffix;
      if (std::filesystem::exists(journal)) files::SetAside(journal);
    }
    const std::optional<std::filesystem::path> aside = files::SetAside(_file);
    if (!aside) throw std::runtime_error("the damaged preferences cannot be set aside");
    return *aside;
  }

  std::filesystem::path _file;
  std::optional<SQLite::Database> _own;
  SQLite::Database* _database = nullptr;
  std::string _schema = "main";
  Values _values;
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
    throw SQLite::Exception(fmt::format("cannot open {}: {}", file.string(), error.what()),
                            error.getErrorCode());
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

void PreferenceStore::WriteThrough(SQLite::Database& connection) { table().WriteThrough(connection); }

void PreferenceStore::WriteOwn() {
  if (*opened) (*opened)->WriteOwn();
}

void PreferenceStore::ReadAgain() { table().ReadAgain(); }
