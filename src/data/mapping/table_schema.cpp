/*
 * Turns a list of columns into the SQL that creates their table, and finds the column behind a
 * member of a row. The modifiers return changed copies, so they can be chained while the list is
 * written. Definition serves both CREATE TABLE and the adding of a single column later.
 */
#include "data/mapping/table_schema.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace {

std::string SqlType(const Column& column) {
  switch (column.type) {
    case ColumnType::Integer:
      return "INTEGER";
    case ColumnType::BigInt:
      return "BIGINT";
    case ColumnType::Float:
      return "FLOAT";
    case ColumnType::Boolean:
      return "BOOLEAN";
    case ColumnType::Text:
      break;
  }
  // A length of 0 means that none was declared.
  return column.length > 0 ? fmt::format("VARCHAR({})", column.length) : "VARCHAR";
}

std::string CreateSql(const std::string& table, const std::vector<Column>& columns) {
  std::vector<std::string> definitions;
  std::vector<std::string> keys;
  for (const Column& column : columns) {
    definitions.push_back(column.Definition());
    // Keys are gathered into one clause at the end, since a key may span several columns.
    if (column.is_key) keys.push_back(column.QuotedName());
  }
  return fmt::format("CREATE TABLE {} (\n  {},\n  PRIMARY KEY ({})\n)", table,
                     fmt::join(definitions, ",\n  "), fmt::join(keys, ", "));
}

template <class Value>
Column With(Column column, Value Column::*field, Value value) {
  column.*field = value;
  return column;
}

}  // namespace

Column Column::Key() const { return With(*this, &Column::is_key, true); }
Column Column::Length(int characters) const { return With(*this, &Column::length, characters); }
Column Column::Default(std::string_view value) const { return With(*this, &Column::default_value, value); }
Column Column::MayBeAbsent() const { return With(*this, &Column::may_be_absent, true); }

std::string Column::QuotedName() const { return fmt::format("\"{}\"", name); }

std::string Column::Definition() const {
  std::string text = QuotedName() + " " + SqlType(*this);
  // Quoted whatever the type is; SQLite converts '0' to a number in a numeric column.
  if (!default_value.empty()) text += fmt::format(" DEFAULT '{}'", default_value);
  if (is_key) text += " NOT NULL";
  if (type == ColumnType::Boolean) text += fmt::format(" CHECK ({} IN (0, 1))", QuotedName());
  return text;
}

// CREATE_SQL is built from the members, not the moved-from parameter, so it must stay declared
// after both.
TableSchema::TableSchema(std::string_view table_name, std::vector<Column> table_columns)
    : name(table_name), columns(std::move(table_columns)), CREATE_SQL(CreateSql(name, columns)) {}

// Compares addresses within the given row, whose contents do not matter.
const Column& TableSchema::ColumnOf(const void* row, const void* member) const {
  for (const Column& column : columns) {
    if (column.member(const_cast<void*>(row)) == member) return column;
  }
  throw std::logic_error("a query names a member that is no column of " + name);
}
