#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/mapping/sql_value.h"
#include "data/mapping/table_schema.h"

namespace SQLite {
class Database;
}

// How a column is compared with a value.
enum class Is { Equal, NotEqual, Below, AtMost, Above, AtLeast };

// The rows that a query asks for, with the row's type erased.
struct Selection {
  void AddCondition(const Column& column, Is comparison, const SqlValue& value);
  void AddOrder(const Column& column);

  const TableSchema* table;
  std::string where;
  std::vector<SqlValue> values;
  std::string order;
  bool next_is_alternative = false;
};

template <Row R>
class Query;
class Transaction;

// One connection to a SQLite file, read and written as row classes. Every statement is prepared once and
// kept, values reach SQL only as bound parameters, and every failure is an exception. Rows are read in full
// before a call returns, so it is safe to write while going through them.
class SQLiteConnection final {
 public:
  enum class Access { ReadOnly, ReadWriteCreate };

  SQLiteConnection(const std::filesystem::path& file, Access access);
  ~SQLiteConnection();

  // All rows of a table, as a query to narrow down.
  template <Row R>
  Query<R> Table() {
    return Query<R>(*this);
  }

  // The row with this key: one value for each key column, in their order.
  template <Row R, std::convertible_to<SqlValue>... Key>
  std::optional<R> Find(Key... key) {
    std::optional<R> row(std::in_place);
    if (!ReadByKey(R::schema(), {key...}, &*row)) row.reset();
    return row;
  }

  // As `Find`, but a missing row is an error.
  template <Row R, std::convertible_to<SqlValue>... Key>
  R Get(Key... key) {
    R row;
    if (!ReadByKey(R::schema(), {key...}, &row)) ThrowNoRow(R::schema());
    return row;
  }

  // The writing operations return the number of rows that they changed.

  // A key that exists already is an error.
  template <Row R>
  int Insert(const R& row) {
    return Write(R::schema(), Writing::Insert, &row);
  }
  template <Row R>
  int InsertOrReplace(const R& row) {
    return Write(R::schema(), Writing::InsertOrReplace, &row);
  }
  // Writes every other column of the stored row that has this row's key.
  template <Row R>
  int Update(const R& row) {
    return Write(R::schema(), Writing::Update, &row);
  }
  // These two write all of the rows or none.
  template <Row R>
  int InsertAll(const std::vector<R>& rows) {
    return WriteAll(rows, Writing::Insert);
  }
  template <Row R>
  int UpdateAll(const std::vector<R>& rows) {
    return WriteAll(rows, Writing::Update);
  }
  template <Row R>
  int DeleteAll() {
    return Execute("DELETE FROM " + R::schema().name);
  }
  int Execute(const std::string& sql, std::initializer_list<SqlValue> arguments = {});
  // Opens a `Transaction` on this connection.
  Transaction BeginTransaction();
  bool InTransaction() const;

  // Creates the table when it is missing, and otherwise adds the columns that it lacks.
  void CreateTable(const TableSchema& table);
  // An error unless the table exists with the columns that its rows need.
  void RequireTable(const TableSchema& table);
  // An error unless the file is a sound database with at least one table. Reads the whole file.
  void RequireIntact();
  // From here on a commit has reached the disk when it returns, and one that also writes attached files
  // lands in all of them or in none, whenever the process or the machine stops.
  void UseRollbackJournal();
  // The connection itself, for a store below the rows that joins its transactions.
  SQLite::Database& native();
  // Deletes the journals that SQLite left beside this file to tie a commit across it and its attached files
  // together, and that none of their journals still names. Only once every file of the set has been opened
  // and read, which plays back what a journal still holds: a journal whose tie has gone counts as done.
  void DeleteDeadSuperJournals();

  // Deletes a database that nobody has open, with the journals that SQLite keeps beside it.
  static void DeleteFiles(const std::filesystem::path& file);
  static void DeleteJournals(const std::filesystem::path& file);

 private:
  template <Row R>
  friend class Query;
  friend class Transaction;

  struct State;
  enum class Writing { Insert, InsertOrReplace, Update };
  // Appends a new row to the list and gives its address.
  using AddRow = void* (*)(void* list);

  [[noreturn]] static void ThrowNoRow(const TableSchema& table);
  bool ReadByKey(const TableSchema& table, std::initializer_list<SqlValue> key, void* row);
  bool ReadAt(const Selection& selection, int position, void* row);
  void ReadAll(const Selection& selection, void* list, AddRow add);
  int Count(const Selection& selection);
  int Write(const TableSchema& table, Writing writing, const void* row);
  template <Row R>
  int WriteAll(const std::vector<R>& rows, Writing writing);

  std::unique_ptr<State> _state;
};

// Makes the writes of its lifetime one unit: unless `Commit` is reached, they are rolled back. Transactions
// nest, and an inner one that fails takes back only its own writes. Never hold one across a frame.
//
// A commit that fails leaves no transaction open: one that SQLite kept open, as when another program holds
// a lock on a file, is rolled back at once. One that SQLite ended itself, as after a failed write or sync,
// may have landed before the failure, and only reading what is stored tells.
class Transaction final {
 public:
  explicit Transaction(SQLiteConnection& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();
  // Whether it began inside another, whose commit is the one that counts.
  bool nested() const { return _nested; }
  // After `Commit` failed: whether SQLite had ended the transaction itself, so that it may have landed.
  bool mayHaveLanded() const { return _mayHaveLanded; }

 private:
  void RollBack();

  SQLiteConnection& _database;
  bool _nested;
  bool _committed = false;
  bool _mayHaveLanded = false;
};

inline Transaction SQLiteConnection::BeginTransaction() { return Transaction(*this); }

// A question to one table, which is put anew each time that rows or a count are asked for:
//
//   db.Table<TblQuest>().Where(&TblQuest::stage_id, 3).Where(&TblQuest::clear_status, Is::NotEqual,
//   0).Count()
//
// Conditions must all hold. `Or` begins another such group.
template <Row R>
class Query final {
 public:
  explicit Query(SQLiteConnection& database) : _database(&database), _selection{&R::schema()} {}

  template <class Value, class Owner>
  Query Where(Value Owner::*member, Is comparison, const SqlValue& value) const {
    Query narrowed = *this;
    narrowed._selection.AddCondition(ColumnOf(member), comparison, value);
    return narrowed;
  }
  template <class Value, class Owner>
  Query Where(Value Owner::*member, const SqlValue& value) const {
    return Where(member, Is::Equal, value);
  }
  Query Or() const {
    Query widened = *this;
    widened._selection.next_is_alternative = true;
    return widened;
  }
  // Ascending; a later call settles the ties of the earlier ones.
  template <class Value, class Owner>
  Query OrderBy(Value Owner::*member) const {
    Query ordered = *this;
    ordered._selection.AddOrder(ColumnOf(member));
    return ordered;
  }

  int Count() const { return _database->Count(_selection); }
  bool Any() const { return FirstOrDefault().has_value(); }

  std::vector<R> ToList() const {
    std::vector<R> rows;
    _database->ReadAll(_selection, &rows, [](void* list) -> void* {
      return &static_cast<std::vector<R>*>(list)->emplace_back();
    });
    return rows;
  }

  std::optional<R> FirstOrDefault() const {
    std::optional<R> row(std::in_place);
    if (!_database->ReadAt(_selection, 0, &*row)) row.reset();
    return row;
  }
  // For these two, a missing row is an error.
  R First() const { return ElementAt(0); }
  R ElementAt(int position) const {
    R row;
    if (position < 0 || !_database->ReadAt(_selection, position, &row))
      SQLiteConnection::ThrowNoRow(R::schema());
    return row;
  }

 private:
  template <class Value, class Owner>
  requires std::derived_from<R, Owner>
  static const Column& ColumnOf(Value Owner::*member) {
    static const R probe{};
    return R::schema().ColumnOf(&probe, &(probe.*member));
  }

  SQLiteConnection* _database;
  Selection _selection;
};

template <Row R>
int SQLiteConnection::WriteAll(const std::vector<R>& rows, Writing writing) {
  auto transaction = BeginTransaction();
  int changed = 0;
  for (const R& row : rows) changed += Write(R::schema(), writing, &row);
  transaction.Commit();
  return changed;
}
