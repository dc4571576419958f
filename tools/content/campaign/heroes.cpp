/*
 * Computes the unit, level, limit-break and item tables from the campaign's sheets. AddHeroes goes
 * through the heroes: it reads a hero's types from its JSON file, derives the class from them, and
 * adds the unit row, a row for each level and the limit-break steps. The items do not depend on a
 * hero and come once at the end. Their ids and those in the steps both come from ItemId, which
 * keeps the two tables in agreement.
 */
#include "content/campaign/heroes.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "content/figures/json_source.h"

namespace content {
namespace {

// Every unit has a group of its own id, and the ids of its steps count from this many times that id.
constexpr int STEPS_A_GROUP = 100;

double PriceFactor(const Design& design, const SourceRow& hero) {
  return design.Find("rarities", "rarity", hero.Text("rarity"), hero.place).Real("price");
}

// The highest level is the cap in the last row of the limit-break sheet, so that row must hold the
// largest cap.
void AddLevels(Build& build, const Design& design, const SourceRow& hero) {
  const double price = design.Knob("first_level_price") * PriceFactor(design, hero);
  for (int level = 1; level <= design.Sheet("limit_breaks").back().Integer("cap"); ++level) {
    const double power = design.Power(level);
    // Each level is rounded from the hero's base value, not from the level before, so rounding
    // errors do not add up.
    const auto grown = [&](const char* column) {
      return Cell(column, std::round(hero.Real(column) * power));
    };
    // The cost is that of reaching the level. Level 1 is free and level 2 costs the plain price,
    // as Wealth(1) is 1. With a price of 120 and a growth of 1.2, level 4 costs 172.8, written as
    // 170.
    AddRow(build, "m_unit_level_parameter", hero,
           {{"unit_id", hero.Text("unit_id")},
            {"level", level},
            {"cost", level == 1 ? 0 : TwoDigits(price * design.Wealth(level - 1))},
            grown("life"),
            grown("attack"),
            grown("magic_attack"),
            grown("defense"),
            grown("magic_defense"),
            {"agility", hero.Text("agility")},
            {"range", hero.Text("range")},
            {"toughness", hero.Text("toughness")},
            {"decrease_toughness", hero.Text("stagger")}});
  }
}

void AddStep(Build& build, const SourceRow& hero, int index, double cap, int item, double count) {
  // Step 2 of unit 7 gets the id 702. An index of 100 would run into the ids of the next unit.
  const double id = hero.Real("unit_id") * STEPS_A_GROUP + index;
  AddRow(build, "m_limit_break_level", hero,
         {{"level_id", id}, {"level", cap}, {"item_id", item}, {"num", count}});
  AddRow(build, "m_limit_break_level_group", hero, {{"group_id", hero.Text("unit_id")}, {"level_id", id}});
}

void AddLimitBreaks(Build& build, const Design& design, const SourceRow& hero, int unit_class) {
  int index = 0;
  for (const SourceRow& step : design.Sheet("limit_breaks")) {
    // A row without an item ends the ladder: its cap still counts, but nothing is asked for beyond
    // it.
    const bool is_last = step.Text("item").empty();
    const int item = is_last ? 0 : ItemId(Choose(step.Text("item"), ITEM_KINDS, step.place), unit_class);
    const double count = is_last ? 0 : std::round(step.Real("count") * PriceFactor(design, hero));
    AddStep(build, hero, index++, step.Real("cap"), item, count);
  }
}

// Every kind is made once for each class, with a rarity that rises with the kind. `origin` only
// gives the place for reported mistakes.
void AddItems(Build& build, const SourceRow& origin) {
  for (int kind = 0; kind < std::ssize(ITEM_KINDS); ++kind) {
    for (int unit_class = 0; unit_class < CLASS_COUNT; ++unit_class) {
      AddRow(build, "m_item", origin,
             {{"id", ItemId(kind, unit_class)}, {"type", unit_class}, {"rarity", kind + 1}});
    }
  }
}

}  // namespace

// A file without the unitType entry gives an empty list, which AddHeroes takes as a unit without a
// class. JSON errors are rethrown with the file as their place.
std::vector<std::string> TypesOf(const Build& build, const SourceRow& hero) {
  const auto file = build.source / "units/heroes" / (hero.Text("prefab") + ".json");
  if (!std::filesystem::exists(file)) throw ContentError(hero.place, "there is no " + file.string());
  try {
    return ReadJsonSource(file, build.source / "units/kinds")
        .value(Json::json_pointer("/UnitBaseController/unitType"), std::vector<std::string>());
  } catch (const Json::exception& error) {
    throw ContentError({file}, error.what());
  }
}

void AddHeroes(Build& build, const Design& design) {
  for (const SourceRow& hero : design.Sheet("heroes")) {
    const std::vector<std::string> types = TypesOf(build, hero);
    // The first type alone decides the class. A unit without types gets CLASS_COUNT, one past the
    // last class that AddItems uses.
    const int unit_class = types.empty() ? CLASS_COUNT : Choose(types[0], CLASSES, hero.place);
    AddRow(build, "m_unit", hero,
           {{"unit_id", hero.Text("unit_id")},
            {"prefab", hero.Text("prefab")},
            {"rarity", hero.Text("rarity")},
            {"cost", hero.Text("cost")},
            {"sort_type", unit_class + 1},
            {"limit_break_group_id", hero.Text("unit_id")}});
    AddLevels(build, design, hero);
    if (types.empty()) {
      // A spring or a spell works the same at any level, so none is sold. Only its twin uses the higher rows.
      AddStep(build, hero, 0, 1, 0, 0);
    } else {
      AddLimitBreaks(build, design, hero, unit_class);
    }
  }
  AddItems(build, design.Sheet("limit_breaks").at(0));
}

}  // namespace content
