/*
 * Gives a single unit flag its Japanese name, with the position of its bit as the index.
 */
#include "data/unit_type.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <stdexcept>

std::string UnitTypeExtention::ToName(UnitType type) {
  static constexpr std::array NAMES_BY_BIT = {"弓兵",     "ヒーラー", "歩兵",     "騎兵",     "盾兵",
                                              "メイジ",   "人間",     "ドワーフ", "エルフ",   "ヒヨコ",
                                              "魔獣兵団", "不死兵団", "魔人兵団", "幻影兵団", "妖怪"};
  const auto flags = static_cast<unsigned>(type);
  // `None` has no bit set and `All` has fifteen, so both throw.
  if (!std::has_single_bit(flags) || flags > static_cast<unsigned>(UnitType::All)) {
    throw std::out_of_range(fmt::format("unit type {} has no name", flags));
  }
  // `Elf` is 256, bit 8, which picks the ninth name.
  return NAMES_BY_BIT[std::countr_zero(flags)];
}
