#pragma once

#include <cstdint>
#include <type_traits>

// An enum whose members are bits says so by specialising this as true, next to its definition.
template <class T>
inline constexpr bool IS_FLAG_SET = false;

template <class T>
concept FlagSet = std::is_enum_v<T> && IS_FLAG_SET<T>;

template <FlagSet T>
constexpr T operator|(T a, T b) {
  return static_cast<T>(static_cast<std::int64_t>(a) | static_cast<std::int64_t>(b));
}

template <FlagSet T>
constexpr T& operator|=(T& a, T b) {
  return a = a | b;
}

class EnumExtentions final {
 public:
  // True when the two share any bit, not only when `value` has all of `flag`.
  template <FlagSet T>
  static constexpr bool HasFlags(T value, T flag) {
    return (static_cast<std::int64_t>(value) & static_cast<std::int64_t>(flag)) != 0;
  }
};
