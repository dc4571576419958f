#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A member of type `int`, `std::int64_t`, `float`, `std::string` or `bool`, in that order.
enum class ColumnType { Integer, BigInt, Float, Text, Boolean };

// One column of a table, and the member of the row class that holds it. The row's type is erased, so that the
// code which talks to SQLite is compiled once for all tables.
struct Column {
  std::string_view name;
  ColumnType type;
  void* (*member)(void* row);
  bool is_key = false;
  bool may_be_absent = false;
  int length = 0;
  std::string_view default_value;

  // The key's columns stand in the order in which they are listed.
  Column Key() const;
  // Declared as VARCHAR(n). SQLite does not enforce it.
  Column Length(int characters) const;
  // Only for rows made outside the game: the mapping writes every column.
  Column Default(std::string_view value) const;
  // Older files lack this column; they read it as NULL.
  Column MayBeAbsent() const;

  std::string QuotedName() const;
  // As it stands in a CREATE TABLE statement.
  std::string Definition() const;
};

// A table as its row class describes it. Reading, writing, queries and the statement that creates the table
// all follow from this one list of columns.
struct TableSchema {
  TableSchema(std::string_view table_name, std::vector<Column> table_columns);

  // The column that `member`, a member of `row`, is stored in. An error when it is not a column.
  const Column& ColumnOf(const void* row, const void* member) const;

  std::string name;
  std::vector<Column> columns;
  std::string CREATE_SQL;
};

template <class T>
concept Row = std::default_initializable<T> && requires {
  { T::schema() } -> std::same_as<const TableSchema&>;
};

namespace column_detail {

constexpr ColumnType TypeOf(int*) { return ColumnType::Integer; }
constexpr ColumnType TypeOf(std::int64_t*) { return ColumnType::BigInt; }
constexpr ColumnType TypeOf(float*) { return ColumnType::Float; }
constexpr ColumnType TypeOf(std::string*) { return ColumnType::Text; }
constexpr ColumnType TypeOf(bool*) { return ColumnType::Boolean; }

template <class Value, class Owner>
constexpr ColumnType TypeOf(Value Owner::*) {
  return TypeOf(static_cast<Value*>(nullptr));
}

}  // namespace column_detail

template <class R, auto Member>
Column MakeColumn(std::string_view name) {
  return {.name = name, .type = column_detail::TypeOf(Member), .member = [](void* row) -> void* {
            return &(static_cast<R*>(row)->*Member);
          }};
}

// The column named like a member of `R`, which the list of columns declares as an alias of its row class.
#define ROW_COLUMN(member) MakeColumn<R, &R::member>(#member)
