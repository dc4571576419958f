/*
 * Fills the choices of one opponent row and reads them back as a condition. Both dropdowns are
 * read by the position of the chosen entry, so the order of their options carries meaning.
 */
#include "devtools/inputs/debug_pvp_unit_list_item.h"

#include <utility>

#include "app/base/number_text.h"

namespace {

using enum UnitType;

// Supplies the dropdown's names and, by the same index, the type chosen: entry 0 is None, entry 2
// Healer.
constexpr std::pair<const char*, UnitType> UNIT_TYPES[] = {
    {"None", None},     {"Archer", Archer}, {"Healer", Healer},       {"Fighter", Fighter},
    {"Knight", Knight}, {"Shield", Shield}, {"Mage", Mage},           {"Human", Human},
    {"Dwarf", Dwarf},   {"Elf", Elf},       {"Hiyoko", Hiyoko},       {"Beast", Beast},
    {"Undead", Undead}, {"Insect", Insect}, {"Elemental", Elemental}, {"Apparition", Apparition},
    {"All", All}};

}  // namespace

void DebugPvPUnitListItem::Created() {
  for (const Ref<InputField>& field : {level, num}) {
    field->contentType = InputField::ContentType::IntegerNumber;
    field->set_text("1");
  }
  // The index is used as the rarity itself: 0 for random, 3 for ★3.
  rarity->set_options({"ランダム", "★1", "★2", "★3", "★4", "★5"});
  std::vector<std::string> names;
  for (const auto& [name, type] : UNIT_TYPES) names.emplace_back(name);
  unitType->set_options(std::move(names));
}

std::optional<DebugPvPUnitListItem::Data> DebugPvPUnitListItem::GetData() const {
  const auto unit_level = ParseNumber<int>(level->text());
  const auto copies = ParseNumber<int>(num->text());
  if (!unit_level || !copies) return std::nullopt;
  return Data{UNIT_TYPES[unitType->value()].second, rarity->value(), *unit_level, *copies};
}
