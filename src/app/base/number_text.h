#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

std::string_view TrimSpace(std::string_view text);

// A decimal number, which may have white space around it and a sign. None when anything else is there, when
// it does not fit `T`, or when it is not finite.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = TrimSpace(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value - value != 0) return std::nullopt;
  return value;
}

using FormatArgument = std::variant<std::int64_t, double, std::string>;

// Writes a number to a pattern: each "0" is a digit that always shows, each "#" one that shows only where it
// matters, and a "," groups the thousands. "00" gives 07, "0.##" gives 1.5, "#,0" gives 1,200. A
// closing "%" makes it a percentage: "0.#%" writes 1.25 as 125%.
std::string FormatNumber(double value, std::string_view pattern);

// Fills the "{0}" and "{1:00}" of a text from the text table; "{{" and "}}" stand for braces. A placeholder
// that is malformed or has no argument is an error.
std::string FormatText(std::string_view text, std::span<const FormatArgument> arguments);
