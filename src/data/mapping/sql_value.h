#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

// A value on its way into a statement, where it is bound to a "?".
struct SqlValue {
  template <class T>
  requires std::integral<T> || std::is_enum_v<T> SqlValue(T number)
      : value(static_cast<std::int64_t>(number)) {}
  SqlValue(std::floating_point auto number) : value(static_cast<double>(number)) {}
  SqlValue(std::string text) : value(std::move(text)) {}
  SqlValue(const char* text) : value(std::string(text)) {}

  std::variant<std::int64_t, double, std::string> value;
};
