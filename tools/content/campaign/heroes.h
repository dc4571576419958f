#pragma once

#include <array>

#include "content/campaign/design.h"

namespace content {

// The flags of `UnitType` from the lowest bit up. The first six are the classes.
inline constexpr std::array<std::string_view, 15> UNIT_TYPES = {
    "Archer", "Healer", "Fighter", "Knight", "Shield", "Mage",      "Human",     "Dwarf",
    "Elf",    "Hiyoko", "Beast",   "Undead", "Insect", "Elemental", "Apparition"};
inline constexpr int CLASS_COUNT = 6;
inline constexpr std::span<const std::string_view> CLASSES(UNIT_TYPES.data(), CLASS_COUNT);

// The limit-break items: one of each kind for each class.
inline constexpr std::array<std::string_view, 3> ITEM_KINDS = {"medal", "crystal", "crown"};
constexpr int ItemId(int kind, int unit_class) { return kind * CLASS_COUNT + unit_class + 1; }

// The types that a row of heroes.csv has in its behaviour, the class first. A card that does not fight has
// none.
std::vector<std::string> TypesOf(const Build& build, const SourceRow& hero);

// The units with their level rows and limit-break steps, and the items that those ask for.
void AddHeroes(Build& build, const Design& design);

}  // namespace content
