#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Red, green, blue and opacity from 0 to 1, not premultiplied. Opaque white unless said otherwise.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }
  static constexpr Color Hex(std::uint32_t rrggbb) {
    return Bytes(rrggbb >> 16 & 0xff, rrggbb >> 8 & 0xff, rrggbb & 0xff);
  }
  // "#rgb", "#rrggbb", "#rrggbbaa", or a common name such as "yellow".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};
}  // namespace colors
