/*
 * Compiles the behaviour file of a unit, with its figure and rig, into the JSON text of a
 * template. The constructor loads and checks the sources; Template and TwinTemplate then hand a
 * copy of the behaviour to Compile, which fills in defaults, turns vectors to the unit's side and
 * assembles components and children. Capitalised keys of a behaviour become components in the
 * order of the keys, while the settings steer the assembly.
 */
#include "content/figures/unit_source.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>

#include "content/content_error.h"

namespace fs = std::filesystem;

namespace content {
namespace {

// Every other key of a behaviour names a component.
const std::set<std::string> SETTINGS = {"figure",     "side",     "tag",   "order",  "shadow", "range",
                                        "projectile", "flourish", "start", "skills", "twin"};

// Tall enough for every body on the lane, however the rows of units are staggered.
constexpr double RANGE_HEIGHT = 4;
// Above the head. Numbers start clear of the life bar, which would be drawn over them.
constexpr double LIFE_DISPLAY_GAP = 0.3;
constexpr double DAMAGE_NUMBER_GAP = 0.8;

struct Side {
  std::string layer_prefix;
  double forward;

  std::string Layer(const std::string& kind) const { return layer_prefix + kind; }
  Json Scale() const { return {forward, 1}; }
};

Side SideOf(const Json& behaviour) {
  return behaviour.value("side", "player") == "enemy" ? Side{"Enemy", -1} : Side{"Player", 1};
}

// For an empty key, key[0] is the null character, so ReadBehaviour reports it as an unknown
// setting. The cast is needed because isupper is undefined for negative values.
bool IsComponentName(const std::string& key) { return std::isupper(static_cast<unsigned char>(key[0])); }

std::string SnakeCase(const std::string& name) {
  std::string snake;
  for (unsigned char letter : name) {
    // FireMage becomes fire_mage; the first letter gets no underscore.
    if (std::isupper(letter) && !snake.empty()) snake += '_';
    snake += static_cast<char>(std::tolower(letter));
  }
  return snake;
}

// Reports a missing or mistyped field as a mistake in `file`.
auto Blaming(const fs::path& file, auto work) {
  try {
    return work();
  } catch (const Json::exception& error) {
    throw ContentError({file}, error.what());
  }
}

Json ReadBehaviour(const fs::path& file, const fs::path& kinds) {
  Json behaviour = ReadJsonSource(file, kinds);
  for (const auto& [key, value] : behaviour.items()) {
    if (!IsComponentName(key) && !SETTINGS.contains(key))
      throw ContentError({file}, "unknown setting " + key);
  }
  // Fetched as Json and not as a string, so that a side of another type also ends in the message
  // below.
  const Json side = behaviour.value("side", Json("player"));
  if (side != "player" && side != "enemy") throw ContentError({file}, "the side is player or enemy");
  return behaviour;
}

fs::path Existing(const fs::path& file, const fs::path& user) {
  if (!fs::exists(file)) throw ContentError({user}, "needs the missing " + file.string());
  return file;
}

Svg LoadFigure(const Json& behaviour, const fs::path& file, const fs::path& content) {
  const std::string name = Blaming(file, [&] { return behaviour.value("figure", SnakeCase(file.stem())); });
  return Svg::Load(Existing(content / "art/figures" / (name + ".svg"), file));
}

fs::path RigFile(const Svg& figure, const fs::path& units_folder) {
  const auto rig = figure.root().Attribute("data-rig");
  if (!rig) throw ContentError({figure.origin()}, "names no data-rig");
  return Existing(units_folder / "rigs" / (*rig + ".json"), figure.origin());
}

// Gives a field to a component that the unit has, unless its behaviour has chosen a value.
void Suggest(Json& behaviour, const char* component, const char* field, Json value) {
  // The check comes first because [] would give the unit a component that it does not have.
  // emplace leaves a present field alone.
  if (behaviour.contains(component)) behaviour[component].emplace(field, std::move(value));
}

// Turns a vector that was written for a unit facing right.
void Face(Json& behaviour, const char* component, const char* field, const Side& side) {
  if (!behaviour.contains(component) || !behaviour[component].contains(field)) return;
  // Only x is turned: for an enemy [3, 1] becomes [-3, 1].
  Json& x = behaviour[component][field].at(0);
  x = Rounded(x.get<double>() * side.forward);
}

Json ComponentsOf(const Json& behaviour) {
  Json components = Json::array();
  for (const auto& [key, fields] : behaviour.items()) {
    if (IsComponentName(key)) components.emplace_back(Json{{"component", key}}).update(fields);
  }
  for (const Json& skill : behaviour.value("skills", Json::array())) components.push_back(skill);
  return components;
}

// A healer's box reaches as far behind it as ahead.
Json AttackRange(const Json& behaviour, const Side& side) {
  const double range = behaviour.at("range");
  const bool heals = behaviour.at("UnitAttackController").value("attackType", "") == "Heal";
  // With a range of 3 the usual box is 3 wide and centred at 1.5, so it covers 0 to 3 ahead; a
  // healer's is 6 wide and covers -3 to 3. The offset needs no Face, since the object's scale
  // mirrors it.
  const Json box = {{"component", "BoxCollider"},
                    {"size", {heals ? 2 * range : range, RANGE_HEIGHT}},
                    {"offset", {heals ? 0 : range / 2, 1}}};
  return {{"name", "AttackRange"},
          {"layer", side.Layer(heals ? "HealRange" : "AttackRange")},
          {"scale", side.Scale()},
          {"components", Json::array({box})}};
}

Json Shadow(double width, int order) {
  const Json sprite = {{"component", "SpriteRenderer"}, {"picture", "shadow"}, {"order", order}};
  return {{"name", "Shadow"}, {"scale", width}, {"components", Json::array({sprite})}};
}

}  // namespace

// Members are built from earlier ones, so their order of declaration matters: behaviour, figure,
// rig, puppet.
UnitSource::UnitSource(const fs::path& behaviour, const fs::path& content, const SvgRenderer& renderer)
    : _file(behaviour),
      _units_folder(content / "units"),
      _name(behaviour.stem()),
      _behaviour(std::make_shared<Json>(ReadBehaviour(behaviour, _units_folder / "kinds"))),
      _figure(LoadFigure(*_behaviour, behaviour, content)),
      _rig(RigFile(_figure, _units_folder)),
      _puppet(_figure, renderer) {}

bool UnitSource::HasSkills() const { return !_behaviour->value("skills", Json()).empty(); }

std::string UnitSource::Class() const {
  // Points at the first entry of unitType; if there is none, the class is "None".
  const Json::json_pointer first_type("/UnitBaseController/unitType/0");
  return Blaming(_file, [&] { return _behaviour->value(first_type, "None"); });
}

std::string UnitSource::Template() const {
  return Blaming(_file, [&] { return Compile(*_behaviour); });
}

std::string UnitSource::TwinTemplate() const {
  return Blaming(_file, [&] {
    Json twin = *_behaviour;
    // The null removes the skills. The twin's own changes come second and so win over these two.
    Overlay(twin, {{"side", "enemy"}, {"skills", nullptr}});
    Overlay(twin, _behaviour->value("twin", Json::object()));
    return Compile(std::move(twin));
  });
}

Json UnitSource::Effect(const std::string& name) const {
  const fs::path effects = _units_folder / "effects";
  Json effect = ReadJsonSource(Existing(effects / (name + ".json"), _file), effects);
  // Set after loading, so that a name inherited through "extends" does not remain.
  effect["name"] = name;
  return effect;
}

Json UnitSource::FigureObject(const Json& behaviour) const {
  std::optional<Rig::Attack> attack;
  if (behaviour.contains("UnitAttackController")) {
    attack = {_figure.root().Attribute("data-attack").value_or(""),
              behaviour.at("UnitAttackController").at("happenAttackTime")};
    // TimedAttack scales the wind-up to this time, so 0 would put all its keys at one moment.
    if (attack->blow_time <= 0) throw ContentError({_file}, "happenAttackTime leaves no time to wind up");
  }
  Json animator = _rig.ToAnimator(_puppet, attack);
  if (behaviour.contains("start")) animator["start"] = behaviour["start"];

  const int order = behaviour.value("order", 0);
  Json children = Json::array();
  // With an order of 10 the shadow gets 10 and the puppet 11 to 19 at most. The shadow must stay a
  // sibling of the root bone: ToState fades both by writing the root's alpha track to this Figure
  // object.
  if (behaviour.contains("shadow")) children.push_back(Shadow(behaviour["shadow"], order));
  children.push_back(_puppet.ToObject(order + 1));
  return {{"name", "Figure"},
          {"scale", SideOf(behaviour).Scale()},
          {"components", Json::array({animator})},
          {"children", children}};
}

// Works on its own copy, as the steps below rewrite it. If they changed _behaviour, a second call
// would turn an enemy's vectors back again.
std::string UnitSource::Compile(Json behaviour) const {
  const Side side = SideOf(behaviour);
  // A puppet 2.2 high gets a yOffset of 2.5 for its life display and 3 for its damage numbers.
  Suggest(behaviour, "UnitLifeUIComponent", "yOffset", Rounded(_puppet.Height() + LIFE_DISPLAY_GAP));
  Suggest(behaviour, "UnitDamageUIController", "yOffset", Rounded(_puppet.Height() + DAMAGE_NUMBER_GAP));
  Face(behaviour, "CircleCollider", "offset", side);
  Face(behaviour, "UnitMoveController", "direction", side);
  Face(behaviour, "UnitWeaponShotComponent", "shotForce", side);

  // The weapon is written into a component, so this must come before ComponentsOf reads the
  // behaviour. A projectile without a UnitWeaponShotComponent makes at() throw.
  if (behaviour.contains("projectile")) {
    Json look = Effect(behaviour["projectile"]);
    Json weapon = {{"name", look["name"]}, {"layer", side.Layer("Weapon")}};
    weapon["components"] = ComponentsOf(ReadBehaviour(_units_folder / "kinds/projectile.json", {}));
    // The Look object carries the mirroring, so the effect keeps a scale of its own.
    weapon["children"] =
        Json::array({{{"name", "Look"}, {"scale", side.Scale()}, {"children", Json::array({look})}}});
    behaviour.at("UnitWeaponShotComponent")["weapon"] = weapon;
  }

  Json children = Json::array({FigureObject(behaviour)});
  if (behaviour.contains("range")) children.push_back(AttackRange(behaviour, side));
  if (behaviour.contains("flourish")) children.push_back(Effect(behaviour["flourish"]));

  Json unit = {
      {"layer", side.Layer("Unit")}, {"components", ComponentsOf(behaviour)}, {"children", children}};
  // A player's unit has a tag only if its behaviour sets one; an enemy falls back to "Enemy".
  if (behaviour.contains("tag") || side.forward < 0) unit["tag"] = behaviour.value("tag", "Enemy");
  return unit.dump();
}

}  // namespace content
