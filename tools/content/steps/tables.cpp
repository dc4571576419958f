/*
 * Makes two SQLite databases out of rows that are gathered by table name in `build.tables`.
 * ReadTables has to run first; rows that are added before AddDatabases are treated like those from
 * the files. On its way into a database each row is completed by WithDefaults, bound cell by cell
 * and inserted, and an error names the row's place.
 */
#include "content/steps/tables.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <fmt/format.h>

#include <algorithm>

#include "content/disk.h"
#include "data/mapping/table_schema.h"
#include "data/rows/tables.h"
#include "platform/files.h"

namespace content {
namespace {

using Schemas = std::vector<const TableSchema*>;

bool IsTable(const std::string& name) {
  const auto is_named = [&](const TableSchema* table) { return table->name == name; };
  return std::ranges::any_of(MasterTables(), is_named) || std::ranges::any_of(UserTables(), is_named);
}

SourceRow WithDefaults(SourceRow row, const TableSchema& table) {
  for (const auto& [name, text] : row.cells) {
    if (std::ranges::find(table.columns, name, &Column::name) == table.columns.end()) {
      throw ContentError(row.place, fmt::format("{} has no column {}", table.name, name));
    }
  }
  for (const Column& column : table.columns) {
    // The brackets add a cell that was left out, so from here on missing and empty cells are alike
    // and Bind finds every column.
    std::string& cell = row.cells[std::string(column.name)];
    if (cell.empty()) cell = column.default_value;
    // Tested after the default but before the zero is filled in; otherwise an empty numeric key
    // would quietly become 0.
    if (cell.empty() && column.is_key) throw ContentError(row.place, fmt::format("{} is empty", column.name));
    if (cell.empty() && column.type != ColumnType::Text) cell = "0";
  }
  return row;
}

// SQLite would store anything, and the game would then read another number than was written.
template <typename Member>
std::int64_t IntegerFor(const SourceRow& row, const std::string& column) {
  const std::int64_t value = row.Integer(column);
  // The value must survive the trip through the member's type. As a bool, 2 turns into 1 and is
  // refused, and 3000000000 does not fit an int.
  if (value != static_cast<Member>(value)) throw ContentError(row.place, column + " is out of range");
  return value;
}

void Bind(SQLite::Statement& insert, int position, const Column& column, const SourceRow& row) {
  const std::string name(column.name);
  switch (column.type) {
    case ColumnType::Integer:
      return insert.bind(position, IntegerFor<int>(row, name));
    case ColumnType::BigInt:
      return insert.bind(position, IntegerFor<std::int64_t>(row, name));
    case ColumnType::Boolean:
      return insert.bind(position, IntegerFor<bool>(row, name));
    case ColumnType::Float:
      return insert.bind(position, row.Real(name));
    case ColumnType::Text:
      return insert.bind(position, row.Text(name));
  }
}

void Fill(SQLite::Database& database, const TableSchema& table, std::vector<SourceRow>& rows) {
  // fmt::join puts commas between the characters, so three columns give "?,?,?". The statement
  // names no columns, so values must come in the schema's order.
  const std::string marks(table.columns.size(), '?');
  SQLite::Statement insert(database,
                           fmt::format("INSERT INTO {} VALUES ({})", table.name, fmt::join(marks, ",")));
  for (SourceRow& row : rows) {
    // Stored back into the caller's rows, which is how the defaults reach `build.tables`.
    row = WithDefaults(std::move(row), table);
    int position = 0;
    // SQLite counts parameters from 1, hence the increment before use.
    for (const Column& column : table.columns) Bind(insert, ++position, column, row);
    try {
      insert.exec();
    } catch (const SQLite::Exception& error) {
      throw ContentError(row.place, error.what());
    }
    // SQLite takes no new values for a statement that has run until it is reset.
    insert.reset();
  }
}

std::string MakeDatabase(Build& build, const Schemas& tables) {
  const ScratchFolder scratch;
  SQLite::Database database((scratch / "database").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  // The file is only scratch, so nothing is lost by not waiting for the disk. SQLite does not
  // allow this change inside a transaction, so it comes first.
  database.exec("PRAGMA synchronous = OFF");
  // One transaction for all tables spares a commit for every insert.
  SQLite::Transaction transaction(database);
  for (const TableSchema* table : tables) {
    database.exec(table->CREATE_SQL);
    // A table without rows is still created, just empty.
    if (build.tables.contains(table->name)) Fill(database, *table, build.tables.at(table->name));
  }
  // The rows are sure to be in the file only after the commit, so reading it has to wait.
  transaction.commit();
  return files::Read(scratch / "database");
}

}  // namespace

void ReadTables(Build& build) {
  for (const auto& file : ListFiles(build.source / "tables", ".csv")) {
    const std::string name = file.stem();
    if (!name.starts_with("m_") && !name.starts_with("t_")) continue;
    std::ranges::move(ReadCsv(file), std::back_inserter(build.tables[name]));
  }
}

void AddDatabases(Build& build) {
  for (const auto& [name, rows] : build.tables) {
    // An empty entry passes under any name, since merely looking up a table with brackets, as
    // AddUnits does, creates one.
    if (!rows.empty() && !IsTable(name)) throw ContentError(rows[0].place, "there is no table " + name);
  }
  build.output.AddAsset("client_data", "client_data.bytes", MakeDatabase(build, MasterTables()));
  build.output.AddPackaged("user_data.sqlite", MakeDatabase(build, UserTables()));
}

}  // namespace content
