/*
 * Boils the JSON document of a unit down to the few figures kept in CompiledUnit. The constructor
 * finds components by name and reads their fields; an absent field falls back to the default of
 * the game's own controller or to a neutral value. Skills and effects are then gathered in a
 * second pass over the components.
 */
#include "content/checks/compiled_unit.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/units/unit_attack_controller.h"
#include "battle/units/unit_base_controller.h"
#include "battle/units/unit_move_controller.h"
#include "battle/units/unit_weapon_shot_component.h"

using nlohmann::json;

namespace content {
namespace {

// An empty object when the list has no such entry.
json Entry(const json& object, const char* list, const char* key, const char* name) {
  // Returning an empty object rather than null matters, because value() throws on null. Callers
  // can thus read defaults from a part that is not there, or search it for further parts.
  if (!object.contains(list)) return json::object();
  for (const json& entry : object[list]) {
    if (entry.value(key, "") == name) return entry;
  }
  return json::object();
}

json Part(const json& object, const char* name) { return Entry(object, "components", "component", name); }

// The x of a vector, or of a scale that is one number.
double X(const json& object, const char* field, double fallback) {
  const json value = object.value(field, json(fallback));
  return value.is_array() ? value.at(0) : value;
}

CompiledUnit::Skill SkillOf(const json& skill) {
  // Factors become percentages and plain amounts stay as they are, both without their sign: a Mul
  // of -0.25 gives 25, an Add of 30 gives 30. The component key must exist, which holds for
  // entries picked by the constructor.
  const bool is_factor = skill["component"] == "UnitParameterSkillController"
                             ? skill.value("calculationType", "Mul") == "Mul"
                             : skill.value("effectType", "") == "AttackBonusValue";
  return {std::abs(skill.value("value", 0.0)) * (is_factor ? 100 : 1), skill.value("effectTime", 0.0)};
}

}  // namespace

CompiledUnit::CompiledUnit(const std::string& document) {
  const json unit = json::parse(document);
  const json base = Part(unit, "UnitBaseController"), attack = Part(unit, "UnitAttackController");
  const json move = Part(unit, "UnitMoveController"), shot = Part(unit, "UnitWeaponShotComponent");
  const json range = Entry(unit, "children", "name", "AttackRange");

  for (const json& type : base.value("unitType", json::array())) {
    // A type may be a name or a number; a number is kept as its digits, so 8 becomes "8".
    types.push_back(type.is_string() ? type.get<std::string>() : type.dump());
  }
  heals = attack.value("attackType", "") == "Heal";
  hits_area = attack.value("attackType", "") == "Range";
  // The default comes from a freshly made controller, so it follows the game's code when that
  // changes.
  start_range = attack.value("AttackStartRange", UnitAttackController().AttackStartRange);
  stop_line =
      move.value("disableDistanceBetweenBasecamp", UnitMoveController().disableDistanceBetweenBasecamp);
  destroy_time = base.value("destroyTime", UnitBaseController().destroyTime);
  // Without the component the member keeps its initial value, so a unit that does not shoot is not
  // given the default life of an arrow. The same goes for `forward` below.
  if (!shot.empty()) arrow_life = shot.value("hiddenTime", UnitWeaponShotComponent().hiddenTime);
  if (!move.empty()) forward = X(move, "direction", 1);
  // The offset is scaled along with the child: 0.5 at a scale of 4 puts the centre at 2. A unit
  // without an AttackRange gets 0.
  range_centre = X(Part(range, "BoxCollider"), "offset", 0) * X(range, "scale", 1);

  for (const json& component : unit.value("components", json::array())) {
    if (component.value("component", "").ends_with("SkillController")) skills.push_back(SkillOf(component));
    for (const char* field : {"HitEffect", "normalEffect", "magickEffect", "effect"}) {
      const json effect = component.value(field, json());
      // A field that is absent or not an object is skipped, but an effect object must have a name,
      // or at() throws.
      if (effect.is_object()) own_effects.emplace(effect.at("name"), effect.dump());
    }
  }
}

}  // namespace content
