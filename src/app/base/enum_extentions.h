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
  // Stops the build where `T` is not an enum, or with `withFlags` not a flag set.
  template <class T, bool withFlags>
  static consteval void CheckIsEnum() {
    static_assert(std::is_enum_v<T>, "the type is not an enum");
    static_assert(!withFlags || FlagSet<T>, "the enum is not marked as a flag set");
  }

  // True when the two share any bit, not only when `value` has all of `flag`.
  template <class T>
  static constexpr bool HasFlags(T value, T flag) {
    CheckIsEnum<T, true>();
    return (static_cast<std::int64_t>(value) & static_cast<std::int64_t>(flag)) != 0;
  }
};
