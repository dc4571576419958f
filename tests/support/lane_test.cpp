#include "support/lane_test.h"

#include <fmt/format.h>

#include <cstdlib>

#include "app/base/game_utils.h"
#include "app/base/sound_manager.h"
#include "battle/battle_readers.h"
#include "battle/units/unit_move_controller.h"
#include "battle/units/unit_weapon_shot_component.h"
#include "data/rows/unit_rows.h"
#include "engine/physics/collider.h"
#include "engine/templates/template_reader.h"

namespace {

// The systems' lifetimes are 0.2 and 9, yet a copy ends after 0.2 s: its end does not wait for the
// longer one.
constexpr std::string_view SPARK = R"({"components": [
  {"component": "AnimationLifeTimeController"},
  {"component": "ParticleSystem", "picture": "dot", "burst": 1, "lifetime": 0.2},
  {"component": "ParticleSystem", "picture": "dot", "burst": 1, "lifetime": 9}]})";

// Deploy relies on this layout: it looks up the child "AttackRange" by name and sets fields of the
// base, attack and move controllers. "Spark" is the one effect named here, for hits and for
// defence. The figure's "hit" state lasts 0.5 s and falls back to "idle", while "death" names no
// state to follow it.
constexpr std::string_view UNIT = R"({
  "components": [
    {"component": "RigidBody", "kinematic": true},
    {"component": "CircleCollider", "radius": 0.5, "offset": [0, 0.6]},
    {"component": "UnitBaseController"},
    {"component": "UnitAnimatorComponent"},
    {"component": "UnitAttackController", "happenAttackTime": 0.5, "defaultIntervalTime": 2, "HitEffect": "Spark"},
    {"component": "UnitLifeComponent"},
    {"component": "UnitToughnessComponent"},
    {"component": "UnitMoveController"},
    {"component": "UnitLifeUIComponent", "type": "Bar", "yOffset": 2},
    {"component": "UnitDamageUIController", "yOffset": 1},
    {"component": "UnitSoundOnDeathComponent", "se": "hiyoko"},
    {"component": "UnitDefenseEffect", "normalEffect": "Spark"},
    {"component": "UnitWeaponShotComponent", "yOffset": 0.6, "shotForce": [1000, 0], "weapon": {
      "name": "Arrow", "layer": "PlayerWeapon", "components": [
        {"component": "RigidBody", "gravityScale": 0}, {"component": "BoxCollider", "size": 0.2}]}}],
  "children": [
    {"name": "AttackRange", "components": [{"component": "BoxCollider", "size": [1, 2], "offset": [0, 1]}]},
    {"name": "Figure", "components": [
      {"component": "SpriteRenderer", "picture": "dot", "order": 1},
      {"component": "Animator", "start": "idle",
       "states": {"idle": {}, "walk": {}, "hit": {"length": 0.5, "next": "idle"}, "death": {}},
       "transitions": [{"to": "death", "trigger": "death"}, {"to": "hit", "trigger": "hit"},
                       {"from": "idle", "to": "walk", "when": "walk"},
                       {"from": "walk", "to": "idle", "unless": "walk"}]}]}]
})";

constexpr std::string_view BASE_CAMP = R"({"tag": "BaseCamp", "components": [
  {"component": "CircleCollider", "radius": 1},
  {"component": "UnitBaseController", "isBaseCamp": true},
  {"component": "UnitLifeComponent", "maxLife": 800},
  {"component": "UnitLifeUIComponent", "type": "Text"}]})";

// The two callbacks take the place of content: a picture of whatever name becomes a bitmap of one
// pixel, and whatever other template is asked for is the spark. The battle's readers are added
// first, since the JSON names battle components.
Template Read(std::string name, std::string_view json) {
  AddBattleReaders();
  return ReadTemplate(std::move(name), json,
                      {[](const std::string& picture) {
                         return Picture::FromBitmap(picture, Bitmap({1, 1}));
                       },
                       [](const std::string&) { return std::string(SPARK); }});
}

}  // namespace

LaneTest::LaneTest()
    : spark(Read("Spark", SPARK)), _unit(Read("Unit", UNIT)), _baseCamp(Read("Base", BASE_CAMP)) {
  // The list of sounds belongs to a shared instance, so it is emptied here to keep the lane silent
  // until LetSoundsPlay fills it.
  SoundManager::instance()->SeList.clear();
  Instantiate({"Lane", [this](SceneObject& lane) {
                 const BareLane built = BuildBareLane(lane);
                 battlefield = built.battlefield;
                 skills = built.skills;
                 ranks = built.ranks;
               }});
}

SceneObject& LaneTest::Deploy(const UnitPlan& plan) {
  // The copy stays off until its layer, place and parameters are set, so that its components start
  // with the plan's values and not with the template's.
  SceneObject& unit = InstantiateOff(_unit);
  const std::string side = plan.enemy ? "Enemy" : "Player";
  const float facing = plan.enemy ? -1 : 1;
  unit.layer = side + "Unit";
  unit.tag = plan.enemy ? "Enemy" : "";
  unit.transform().set_position({plan.x, 0});
  unit.Get<UnitBaseController>()->unitType = plan.types;
  unit.Get<UnitAttackController>()->attackType = plan.type;
  unit.Get<UnitMoveController>()->direction.x = facing;

  SceneObject& range = *unit.Find("AttackRange");
  // Side and type together choose the layer: an enemy healer's range is on "EnemyHealRange", a
  // player's single attacker's on "PlayerAttackRange".
  range.layer = side + (plan.type == AttackType::Heal ? "HealRange" : "AttackRange");
  // A scale of -1 mirrors the range for an enemy, so that it reaches the way the unit faces.
  range.transform().set_scale({facing, 1});
  // With a range of 0, the default, the child is switched off, and the unit has no reach at all.
  range.SetActive(plan.range > 0);
  GameUtils::SetUnitParameter(unit, {.life = plan.life,
                                     .attack = plan.attack,
                                     .agility = plan.speed,
                                     .range = plan.range,
                                     .toughness = plan.toughness,
                                     .decrease_toughness = plan.stagger});
  // Switched on only now that it is complete, and then entered in the ranks of its own side.
  unit.SetActive(true);
  (plan.enemy ? ranks->enemyUnits : ranks->playerUnits).Add(unit);
  return unit;
}

// Unlike a deployed unit, a camp is not added to the ranks here, and its life is the template's
// 800.
SceneObject& LaneTest::AddBaseCamp(bool enemy, float x) {
  SceneObject& camp = InstantiateOff(_baseCamp);
  camp.layer = enemy ? "EnemyUnit" : "PlayerUnit";
  camp.transform().set_position({x, 0});
  camp.SetActive(true);
  return camp;
}

UnitParameterSkillController& LaneTest::AddSkill(SceneObject& unit, TargetType target, ParameterType stat,
                                                 CalculationType calculation, float value) {
  // The component is added to a unit that may already be running, and its fields are filled in
  // before this returns, ahead of its start.
  auto& skill = unit.Add<UnitParameterSkillController>();
  skill.target = target;
  skill.targetUnit = UnitType::All;
  skill.parameterType = stat;
  skill.calculationType = calculation;
  skill.value = value;
  skill.effectTime = 10;
  return skill;
}

void LaneTest::Hit(SceneObject& unit, float attack, float magic) {
  unit.Get<UnitLifeComponent>()->OnChangeLife(attack, magic, {});
}

void LaneTest::LetSoundsPlay() const {
  const auto tone = folder.path() / "tone.ogg";
  // Needs the sox program on the path. If the tone cannot be made, the assertion leaves the
  // function here, and the list of effects stays as it was.
  ASSERT_EQ(std::system(fmt::format("sox -n -r 22050 -c 1 '{}' synth 1 sine 440", tone.string()).c_str()), 0);
  // Every effect gets a clip of its own, though they all sound alike.
  auto& effects = SoundManager::instance()->SeList;
  // Emptied first, so that a clip's index equals its name's index in SE_NAMES, even after a second
  // call.
  effects.clear();
  for (std::size_t i = 0; i < SE_NAMES.size(); ++i) effects.emplace_back(tone);
}

float LaneTest::LifeOf(const SceneObject& unit) { return unit.Get<UnitLifeComponent>()->GetLife(); }

void LaneTest::Play(double seconds) {
  // The end is set early by the clock's rounding allowance, so that a tiny error in the summed
  // frame times does not cost one more frame. Time moves in whole frames, so the last may pass the
  // end; Play(0) runs none.
  const double end = Clock::now() + seconds - Clock::ROUNDING;
  while (Clock::now() < end) Frames();
}
