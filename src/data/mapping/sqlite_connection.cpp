/*
 * Carries rows between SQLite and memory without knowing their class: a table's column list yields
 * the SQL text, the order of the bound values and the member that each result lands in. Reads and
 * writes of rows get their statement from State, which prepares a text once, and run it through a
 * Cursor that binds, steps and resets. State keeps plans by the schema's address, so a schema must
 * stay at one address while the connection lives. Transaction runs its SQL over the same
 * connection and leaves a note in State when an outermost rollback failed.
 */
#include "data/mapping/sqlite_connection.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <fstream>
#include <set>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/faults.h"

namespace {

// How long a statement waits for another program that holds a file, such as a backup tool reading it.
constexpr int BUSY_TIMEOUT_MS = 1000;

// A prepared statement for the length of one use. Resetting it afterwards releases its lock on the file.
class Cursor final {
 public:
  explicit Cursor(SQLite::Statement& statement) : _statement(statement) {}
  // Must not throw, as it may run while an error from the statement is already unwinding. A reset
  // keeps the bound values, which is why RequireAllBound counts them anew for each Cursor.
  ~Cursor() { _statement.tryReset(); }
  Cursor(const Cursor&) = delete;
  Cursor& operator=(const Cursor&) = delete;

  void Bind(std::span<const SqlValue> values) {
    for (const SqlValue& value : values) Bind(value);
  }
  // Calls add up: each value takes the next parameter, and SQLite numbers those from 1. After two
  // conditions, the offset that ReadAt binds becomes parameter 3.
  void Bind(const SqlValue& value) {
    std::visit([this](const auto& plain) { _statement.bind(++_bound, plain); }, value.value);
  }

  bool Step() { return RequireAllBound().executeStep(); }
  int Execute() { return RequireAllBound().exec(); }
  SQLite::Column operator[](int index) const { return _statement.getColumn(index); }

 private:
  // A parameter left out would silently keep its value from the statement's last use.
  SQLite::Statement& RequireAllBound() {
    // Only too few values can show up here, since SQLite already refuses a bind beyond the last
    // parameter.
    if (_bound != _statement.getBindParameterCount()) {
      throw std::logic_error("too few values for: " + _statement.getQuery());
    }
    return _statement;
  }

  SQLite::Statement& _statement;
  int _bound = 0;
};

// Relies on the result having one field for each column, in the schema's order, as State::Select
// builds it. A NULL arrives as 0, false or an empty text.
void ReadRow(const Cursor& cursor, const TableSchema& table, void* row) {
  int index = 0;
  for (const Column& column : table.columns) {
    const SQLite::Column stored = cursor[index++];
    void* member = column.member(row);
    switch (column.type) {
      case ColumnType::Integer:
        *static_cast<int*>(member) = stored.getInt();
        break;
      case ColumnType::BigInt:
        *static_cast<std::int64_t*>(member) = stored.getInt64();
        break;
      case ColumnType::Float:
        *static_cast<float*>(member) = static_cast<float>(stored.getDouble());
        break;
      case ColumnType::Text:
        *static_cast<std::string*>(member) = stored.getString();
        break;
      // Only 1 reads as true; a stored 2 would read as false.
      case ColumnType::Boolean:
        *static_cast<bool*>(member) = stored.getInt64() == 1;
        break;
    }
  }
}

// The inverse of ReadRow. The const_cast only satisfies the signature of `member`; the row is not
// written to. A bool travels as the integer 0 or 1, a float as a double.
SqlValue ValueOf(const Column& column, const void* row) {
  const void* member = column.member(const_cast<void*>(row));
  switch (column.type) {
    case ColumnType::Integer:
      return *static_cast<const int*>(member);
    case ColumnType::BigInt:
      return *static_cast<const std::int64_t*>(member);
    case ColumnType::Float:
      return *static_cast<const float*>(member);
    case ColumnType::Boolean:
      return *static_cast<const bool*>(member);
    case ColumnType::Text:
      break;
  }
  return *static_cast<const std::string*>(member);
}

// For columns id and name of a table t, the verb INSERT gives: INSERT INTO t ("id", "name") VALUES
// (?, ?).
std::string InsertSql(const TableSchema& table, std::string_view verb) {
  std::vector<std::string> names;
  for (const Column& column : table.columns) names.push_back(column.QuotedName());
  const std::vector<char> marks(names.size(), '?');
  return fmt::format("{} INTO {} ({}) VALUES ({})", verb, table.name, fmt::join(names, ", "),
                     fmt::join(marks, ", "));
}

// Its parameters are numbered like the columns, so that it is bound just like an insert.
std::string UpdateSql(const TableSchema& table) {
  std::vector<std::string> assignments;
  std::vector<std::string> keys;
  int number = 0;
  // With the key id listed first and then stage, this gives SET "stage" = ?2 WHERE "id" = ?1.
  // Numbers are handed out before the split, so Write can bind in plain column order. The
  // statement needs at least one key column and one other.
  for (const Column& column : table.columns) {
    (column.is_key ? keys : assignments).push_back(fmt::format("{} = ?{}", column.QuotedName(), ++number));
  }
  return fmt::format("UPDATE {} SET {} WHERE {}", table.name, fmt::join(assignments, ", "),
                     fmt::join(keys, " AND "));
}

// The marks follow the order of the key columns in the schema, so the caller's key values must
// too.
std::string KeyCondition(const TableSchema& table) {
  std::vector<std::string> keys;
  for (const Column& column : table.columns) {
    if (column.is_key) keys.push_back(column.QuotedName() + " = ?");
  }
  return fmt::format(" WHERE {}", fmt::join(keys, " AND "));
}

// What a connection has worked out for one table, each on first use.
struct TablePlan {
  // Empty until State::Select has filled it.
  std::string select;
  // Points into State::statements, which owns it. Elements of an unordered_map stay in place when
  // it grows, and none is erased there.
  SQLite::Statement* by_key = nullptr;
  // Indexed by the value of `Writing`.
  std::array<SQLite::Statement*, 3> writes{};
};

}  // namespace

void Selection::AddCondition(const Column& column, Is comparison, const SqlValue& value) {
  // Indexed by the value of `Is`, so both lists must keep the same order.
  static constexpr std::array OPERATORS = {"=", "!=", "<", "<=", ">", ">="};
  // No parentheses are needed, as AND binds tighter than OR in SQL: a, b, Or, c becomes WHERE a
  // AND b OR c, which means (a AND b) OR c. The first condition gets WHERE even after an `Or`.
  const char* joint = where.empty() ? "WHERE" : next_is_alternative ? "OR" : "AND";
  where += fmt::format(" {} {} {} ?", joint, column.QuotedName(), OPERATORS[static_cast<int>(comparison)]);
  // Kept in step with the "?" marks in `where`, since binding goes by position alone.
  values.push_back(value);
  next_is_alternative = false;
}

void Selection::AddOrder(const Column& column) {
  order += (order.empty() ? " ORDER BY " : ", ") + column.QuotedName();
}

struct SQLiteConnection::State {
  State(const std::filesystem::path& file, int flags) : connection(file.string(), flags, BUSY_TIMEOUT_MS) {}

  // The statement is built only when its text is new, and a text that fails to compile throws and
  // leaves no entry. Equal texts share one statement, so two Cursors for the same text must not be
  // alive at once.
  SQLite::Statement& Prepared(const std::string& sql) {
    return statements.try_emplace(sql, connection, sql).first->second;
  }

  std::set<std::string, std::less<>> StoredColumns(const TableSchema& table) {
    Cursor cursor(Prepared("SELECT name FROM pragma_table_info(?)"));
    cursor.Bind(table.name);
    std::set<std::string, std::less<>> names;
    while (cursor.Step()) names.insert(cursor[0].getString());
    return names;
  }

  const std::string& Select(const TableSchema& table) {
    std::string& select = plans[&table].select;
    if (!select.empty()) return select;
    std::vector<std::string> names;
    for (const Column& column : table.columns) {
      // An absent column is selected as a literal NULL, so that the later ones keep their
      // positions: id, then a missing extra, gives SELECT "id", NULL. A missing column without
      // this mark keeps its name and fails when the statement is prepared.
      const bool absent = column.may_be_absent && !StoredColumns(table).contains(column.name);
      names.push_back(absent ? "NULL" : column.QuotedName());
    }
    return select = fmt::format("SELECT {} FROM {}", fmt::join(names, ", "), table.name);
  }

  // Declared before the statements so that it is destroyed after them: they must be finalized
  // before their connection closes.
  SQLite::Database connection;
  // Whether a rollback failed, so that the transaction it was to end is still open.
  bool leftOpen = false;
  std::unordered_map<std::string, SQLite::Statement> statements;
  std::unordered_map<const TableSchema*, TablePlan> plans;
};

SQLiteConnection::SQLiteConnection(const std::filesystem::path& file, Access access) {
  const int mode =
      access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  // NOMUTEX switches off SQLite's own locking of the connection, so only one thread at a time may
  // use it.
  _state = std::make_unique<State>(file, mode | SQLITE_OPEN_NOMUTEX);
  // Otherwise SQLite takes the quoted name of a missing column for a text, and reports no error.
  sqlite3_db_config(_state->connection.getHandle(), SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
}

// Defined here because unique_ptr can only delete State where its definition is known.
SQLiteConnection::~SQLiteConnection() = default;

// Takes a single statement: SQLite prepares just the first of a text.
int SQLiteConnection::Execute(const std::string& sql, std::initializer_list<SqlValue> arguments) {
  Cursor cursor(_state->Prepared(sql));
  cursor.Bind(std::span(arguments));
  return cursor.Execute();
}

void SQLiteConnection::CreateTable(const TableSchema& table) {
  const auto stored = _state->StoredColumns(table);
  if (stored.empty()) {
    _state->connection.exec(table.CREATE_SQL);
    return;
  }
  for (const Column& column : table.columns) {
    if (stored.contains(column.name)) continue;
    _state->connection.exec(fmt::format("ALTER TABLE {} ADD COLUMN {}", table.name, column.Definition()));
    // The kept SELECT may still read NULL for the new column. Dropping the plan has it worked out
    // again; the statements themselves stay in State.
    _state->plans.erase(&table);
  }
}

// Preparing resolves the table and column names without reading a row, so a missing one throws
// here.
void SQLiteConnection::RequireTable(const TableSchema& table) { _state->Prepared(_state->Select(table)); }

void SQLiteConnection::RequireIntact() {
  // The 1 stops the check at the first problem, so that the answer is one row: "ok" or that
  // problem.
  const std::string verdict = _state->connection.execAndGet("PRAGMA quick_check(1)").getString();
  if (verdict != "ok") throw std::runtime_error(verdict);
  // SQLite takes an empty file for an empty database.
  if (_state->connection.execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0) {
    throw std::runtime_error("the database has no tables");
  }
}

// A write-ahead log would make each file commit on its own.
void SQLiteConnection::UseRollbackJournal() {
  // Run by `exec` on the connection, because it is two statements and the first returns a row.
  _state->connection.exec("PRAGMA journal_mode = TRUNCATE; PRAGMA synchronous = FULL");
}

SQLite::Database& SQLiteConnection::native() { return _state->connection; }

namespace {

constexpr std::string_view SUPER_JOURNAL_MARK = "-mj";

// The super-journal that a rollback journal names at its end, after the name's length, its checksum and the
// journal's magic number. None for a journal that is empty or names none; unknown when it cannot be read.
std::optional<std::optional<std::string>> NamedSuperJournal(const std::filesystem::path& journal) {
  static constexpr std::array<unsigned char, 8> MAGIC = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
  std::error_code missing;
  const std::uintmax_t size = std::filesystem::file_size(journal, missing);
  // The outer optional tells whether the journal could be read, the inner one whether it names a
  // super-journal.
  if (missing) return std::optional<std::string>();
  // The fixed tail takes 16 bytes: 4 for the length, 4 for the checksum and 8 for the magic
  // number.
  if (size < 16) return std::optional<std::string>();
  std::ifstream file(journal, std::ios::binary);
  std::array<unsigned char, 16> tail{};
  file.seekg(static_cast<std::streamoff>(size - tail.size()));
  if (!file.read(reinterpret_cast<char*>(tail.data()), tail.size())) return std::nullopt;
  if (!std::equal(MAGIC.begin(), MAGIC.end(), tail.begin() + 8)) return std::optional<std::string>();
  // Stored with the high byte first: 0, 0, 1, 4 means 260.
  const std::uint32_t length = std::uint32_t{tail[0]} << 24 | tail[1] << 16 | tail[2] << 8 | tail[3];
  // The name must fit in front of the tail, or the seek below would go past the start of the file.
  if (length == 0 || length + tail.size() > size) return std::optional<std::string>();
  std::string name(length, '\0');
  // In a journal of 600 bytes with a name of 40, the name starts at 600 - 16 - 40 = 544.
  file.seekg(static_cast<std::streamoff>(size - tail.size() - length));
  if (!file.read(name.data(), length)) return std::nullopt;
  return std::optional<std::string>(std::move(name));
}

// Brings two spellings of one path to the same form, so that they compare equal. The path need not
// exist; if it cannot be resolved, it is used as given.
std::filesystem::path Resolved(const std::filesystem::path& path) {
  std::error_code unresolved;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, unresolved);
  return unresolved ? path : resolved;
}

}  // namespace

void SQLiteConnection::DeleteDeadSuperJournals() {
  std::set<std::filesystem::path> named;
  std::filesystem::path main;
  SQLite::Statement databases(_state->connection, "PRAGMA database_list");
  while (databases.executeStep()) {
    const std::string file = databases.getColumn(2).getString();
    // A temporary or in-memory database has no file, and so no journal beside it.
    if (file.empty()) continue;
    if (databases.getColumn(1).getString() == "main") main = file;
    const auto super_journal = NamedSuperJournal(file + "-journal");
    // A journal that cannot be read might still need its tie.
    if (!super_journal) return;
    if (*super_journal) named.insert(Resolved(**super_journal));
  }
  if (main.empty()) return;
  // For a main file save.db, only names that start with save.db-mj are considered.
  const std::string prefix = main.filename().string() + std::string(SUPER_JOURNAL_MARK);
  std::error_code unreadable;
  for (const auto& entry : std::filesystem::directory_iterator(main.parent_path(), unreadable)) {
    if (!entry.path().filename().string().starts_with(prefix) || named.contains(Resolved(entry.path())))
      continue;
    // A file that cannot be deleted is left for a later call, without an error.
    std::error_code kept;
    std::filesystem::remove(entry.path(), kept);
  }
}

void SQLiteConnection::DeleteFiles(const std::filesystem::path& file) {
  // The database goes first: if that throws, the journals it may still need are untouched.
  std::filesystem::remove(file);
  DeleteJournals(file);
}

void SQLiteConnection::DeleteJournals(const std::filesystem::path& file) {
  for (const char* suffix : {"-wal", "-shm", "-journal"}) std::filesystem::remove(file.string() + suffix);
}

void SQLiteConnection::ThrowNoRow(const TableSchema& table) {
  throw std::out_of_range("no such row in " + table.name);
}

bool SQLiteConnection::ReadByKey(const TableSchema& table, std::initializer_list<SqlValue> key, void* row) {
  SQLite::Statement*& statement = _state->plans[&table].by_key;
  // Select looks up the same plan again, which leaves the reference `statement` valid.
  if (statement == nullptr) statement = &_state->Prepared(_state->Select(table) + KeyCondition(table));
  Cursor cursor(*statement);
  cursor.Bind(std::span(key));
  if (!cursor.Step()) return false;
  ReadRow(cursor, table, row);
  return true;
}

bool SQLiteConnection::ReadAt(const Selection& selection, int position, void* row) {
  const TableSchema& table = *selection.table;
  // The offset is the last mark in the text, so it is bound after the values of the conditions.
  // Position 0 is the first row.
  Cursor cursor(
      _state->Prepared(_state->Select(table) + selection.where + selection.order + " LIMIT 1 OFFSET ?"));
  cursor.Bind(selection.values);
  cursor.Bind(position);
  if (!cursor.Step()) return false;
  ReadRow(cursor, table, row);
  return true;
}

// Each address from `add` is filled before the next call, which may move the rows when the list
// grows.
void SQLiteConnection::ReadAll(const Selection& selection, void* list, AddRow add) {
  const TableSchema& table = *selection.table;
  Cursor cursor(_state->Prepared(_state->Select(table) + selection.where + selection.order));
  cursor.Bind(selection.values);
  while (cursor.Step()) ReadRow(cursor, table, add(list));
}

int SQLiteConnection::Count(const Selection& selection) {
  Cursor cursor(_state->Prepared("SELECT count(*) FROM " + selection.table->name + selection.where));
  cursor.Bind(selection.values);
  // A count gives exactly one row, even for an empty table, so the result needs no check.
  cursor.Step();
  return cursor[0].getInt();
}

int SQLiteConnection::Write(const TableSchema& table, Writing writing, const void* row) {
  SQLite::Statement*& statement = _state->plans[&table].writes[static_cast<int>(writing)];
  if (statement == nullptr) {
    const char* verb = writing == Writing::Insert ? "INSERT" : "INSERT OR REPLACE";
    statement = &_state->Prepared(writing == Writing::Update ? UpdateSql(table) : InsertSql(table, verb));
  }
  Cursor cursor(*statement);
  for (const Column& column : table.columns) cursor.Bind(ValueOf(column, row));
  return cursor.Execute();
}

// Asks SQLite itself instead of keeping a flag, so it also notices a transaction that SQLite ended
// after an error.
bool SQLiteConnection::InTransaction() const {
  return sqlite3_get_autocommit(_state->connection.getHandle()) == 0;
}

Transaction::Transaction(SQLiteConnection& database) : _database(database) {
  // What a failed rollback left open is no part of this one.
  if (std::exchange(_database._state->leftOpen, false)) _database.Execute("ROLLBACK");
  // Asked only after the leftover has been ended; otherwise this one would count as nested inside
  // it.
  _nested = _database.InTransaction();
  // IMMEDIATE takes the write lock now, so a busy file fails here and not halfway through the
  // writes. All savepoints share one name and SQLite picks the latest, so nested transactions must
  // end innermost first.
  _database.Execute(_nested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  if (!_committed) RollBack();
}

void Transaction::Commit() {
  try {
    _database.Execute(_nested ? "RELEASE nested" : "COMMIT");
  } catch (...) {
    // SQLite keeps a transaction open when a lock held by another made its commit fail.
    _mayHaveLanded = !_nested && !_database.InTransaction();
    // Has to come after the question above: once rolled back, no transaction is open in either
    // case.
    RollBack();
    throw;
  }
  _committed = true;
}

void Transaction::RollBack() {
  // After some errors, such as a full disk, SQLite has already rolled everything back.
  if (!_database.InTransaction()) return;
  const bool ended = Faults::Guard("rolling back", [this] {
    // ROLLBACK TO undoes the writes but keeps the savepoint itself, so a nested one still has to
    // be released.
    _database.Execute(_nested ? "ROLLBACK TO nested" : "ROLLBACK");
    if (_nested) _database.Execute("RELEASE nested");
  });
  // After a nested failure the enclosing transaction is still in use, so it is not marked for the
  // next Transaction to end.
  if (!ended && !_nested) _database._state->leftOpen = true;
}
