#pragma once

#include <string>

#include "app/base/enum_extentions.h"

// What a unit is: its class and its race or army, as flags. Skills and equipment aim at units by them.
enum class UnitType : int {
  None = 0,
  Archer = 1,
  Healer = 2,
  Fighter = 4,
  Knight = 8,
  Shield = 16,
  Mage = 32,
  Human = 64,
  Dwarf = 128,
  Elf = 256,
  Hiyoko = 512,
  Beast = 1024,
  Undead = 2048,
  Insect = 4096,
  Elemental = 8192,
  Apparition = 16384,
  All = 32767,
};

template <>
inline constexpr bool IS_FLAG_SET<UnitType> = true;

struct UnitTypeExtention {
  // The name that players read. Anything but a single flag is an error.
  static std::string ToName(UnitType type);
};
