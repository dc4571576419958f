/*
 * Gives a parameter type its Japanese name, with the enum's value as the index.
 */
#include "data/skill_types.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

std::string ParameterTypeExtention::ToName(ParameterType type) {
  static constexpr std::array NAMES = {"攻撃力", "魔法攻撃力", "スピード",
                                       "防御力", "魔法防御力", "攻撃間隔"};
  const int index = static_cast<int>(type);
  // `CoinSkillType` shares the column and begins at 6, just past the names.
  if (index < 0 || index >= std::ssize(NAMES)) {
    throw std::out_of_range(fmt::format("parameter type {} has no name", index));
  }
  return NAMES[index];
}
