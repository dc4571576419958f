/*
 * Turns the text of a color into a `Color`. The names are tried first and match only in lower
 * case; anything else needs a '#' and hex digits, whose number picks the layout.
 */
#include "engine/core/color.h"

#include <charconv>
#include <utility>

namespace {

constexpr std::pair<std::string_view, std::uint32_t> NAMED_COLORS[] = {
    {"white", 0xffffff}, {"black", 0x000000},  {"grey", 0x808080},    {"gray", 0x808080},
    {"red", 0xff0000},   {"green", 0x008000},  {"lime", 0x00ff00},    {"blue", 0x0000ff},
    {"cyan", 0x00ffff},  {"yellow", 0xffff00}, {"magenta", 0xff00ff}, {"orange", 0xffa500},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, value] : NAMED_COLORS) {
    if (text == name) return Hex(value);
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);

  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // The digits must reach the end of the text: "#12g" stops at the g and gives none, as does a
  // lone "#".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  switch (text.size()) {
    case 3:
      // Times 17 doubles a hex digit: 8 becomes 136, which is 0x88, and f becomes 255.
      return Bytes((value >> 8) * 17, (value >> 4 & 0xf) * 17, (value & 0xf) * 17);
    case 6:
      return Hex(value);
    case 8:
      return Hex(value >> 8).WithAlpha((value & 0xff) / 255.0f);
    default:
      return std::nullopt;
  }
}
