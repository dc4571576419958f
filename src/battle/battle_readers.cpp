/*
 * Turns the JSON of template documents into battle components and behavior tree actions.
 * `AddBattleReaders` registers a reader under the name a document uses; the reader pairs JSON keys
 * with members of its component, and values of the battle's own enums and structs are converted by
 * the `Decode` overload for their type. Where a component takes a value through a setter instead
 * of a plain member, the reader takes the number into a local first and hands it over in a `Then`
 * step. Registration has to come before a document that uses these names is read.
 */
#include "battle/battle_readers.h"

#include "battle/animation_life_time_controller.h"
#include "battle/base_camp_level_up_component.h"
#include "battle/coin_data.h"
#include "battle/enemy/enemy_actions.h"
#include "battle/enemy/enemy_ai_controller.h"
#include "battle/skills/coin_skill_controller.h"
#include "battle/skills/skill_combo_skill_controller.h"
#include "battle/skills/skill_effect_life_time_controller.h"
#include "battle/skills/unit_parameter_skill_controller.h"
#include "battle/units/mana_unit_controller.h"
#include "battle/units/spell_unit_cointroller.h"
#include "battle/units/unit_animator_component.h"
#include "battle/units/unit_attack_controller.h"
#include "battle/units/unit_base_controller.h"
#include "battle/units/unit_cost_controller.h"
#include "battle/units/unit_damage_ui_controller.h"
#include "battle/units/unit_defense_effect.h"
#include "battle/units/unit_life_component.h"
#include "battle/units/unit_life_ui_component.h"
#include "battle/units/unit_move_controller.h"
#include "battle/units/unit_sound_on_death_component.h"
#include "battle/units/unit_toughness_component.h"
#include "battle/units/unit_weapon_shot_component.h"
#include "engine/behavior/behavior_tree_runner.h"
#include "engine/templates/component_readers.h"

// `JsonValue::As` finds these through their arguments, which it cannot do in an unnamed namespace.

static void Decode(const JsonValue& json, SEData& out) { out = json.Known(ParseSEData(json.Text())); }

// A list stands for all its flags in one.
static void Decode(const JsonValue& json, UnitType& out) {
  using enum UnitType;
  // A lone name is wrapped in a vector of one, so "Archer" and ["Archer"] run through the same
  // loop.
  for (const JsonValue& flag : json.isList() ? json.Items() : std::vector{json}) {
    // Flags are added to what `out` already holds: ["Archer", "Elf"] on an empty value gives
    // Archer | Elf, and an empty list leaves the value as it came.
    out = out | flag.OneOf<UnitType>({{"Archer", Archer},
                                      {"Healer", Healer},
                                      {"Fighter", Fighter},
                                      {"Knight", Knight},
                                      {"Shield", Shield},
                                      {"Mage", Mage},
                                      {"Human", Human},
                                      {"Dwarf", Dwarf},
                                      {"Elf", Elf},
                                      {"Hiyoko", Hiyoko},
                                      {"Beast", Beast},
                                      {"Undead", Undead},
                                      {"Insect", Insect},
                                      {"Elemental", Elemental},
                                      {"Apparition", Apparition},
                                      {"All", All}});
  }
}

// Reads an object such as {"type": "Undead", "val": 1.5}. Both keys have to be there.
static void Decode(const JsonValue& value, SpecialUnitAttackData& out) {
  JsonObject::Read(value, [&](JsonObject& json) {
    // The braces fill the struct by position, so this order has to follow that of its members.
    // `As<UnitType>` ends up in the flag overload above, which lets one entry name several unit
    // types in a list.
    out = {json.Need("type").As<UnitType>(), json.Need("val").As<float>()};
  });
}

// The overload is chosen by the type of `out`, so a new enum needs its own `Decode` and nothing
// else has to change. Unlike unit types, an attack type is a single name and not a list.
static void Decode(const JsonValue& json, UnitAttackController::AttackType& out) {
  using enum UnitAttackController::AttackType;
  out = json.OneOf<UnitAttackController::AttackType>(
      {{"Single", Single}, {"Range", Range}, {"Heal", Heal}, {"Archer", Archer}});
}

// The strings are what documents contain, and the enumerators are what the code uses. Either side
// can be renamed alone, but changing a string here breaks the documents that use it.
static void Decode(const JsonValue& json, UnitLifeUIComponent::DisplayType& out) {
  using Type = UnitLifeUIComponent::DisplayType;
  out = json.OneOf<Type>({{"Text", Type::Text}, {"Bar", Type::Bar}});
}

static void Decode(const JsonValue& json, TargetType& out) {
  using enum TargetType;
  out = json.OneOf<TargetType>({{"PlayerAll", PlayerAll}, {"EnemyAll", EnemyAll}, {"Myself", Myself}});
}

// An enumerator that is missing from this table cannot be named in a document, so a new parameter
// has to be added here as well as to the enum.
static void Decode(const JsonValue& json, ParameterType& out) {
  using enum ParameterType;
  out = json.OneOf<ParameterType>({{"Attack", Attack},
                                   {"MagicAttack", MagicAttack},
                                   {"Speed", Speed},
                                   {"Defense", Defense},
                                   {"MagicDefense", MagicDefense},
                                   {"AttackInterval", AttackInterval}});
}

static void Decode(const JsonValue& json, CalculationType& out) {
  out = json.OneOf<CalculationType>({{"Mul", CalculationType::Mul}, {"Add", CalculationType::Add}});
}

// Names the kinds for `CoinSkillController`, whose reader insists on one of them.
static void Decode(const JsonValue& json, CoinSkillType& out) {
  using enum CoinSkillType;
  out = json.OneOf<CoinSkillType>(
      {{"AddCoin", AddCoin}, {"IncomeSpeedUp", IncomeSpeedUp}, {"CostDown", CostDown}});
}

static void Decode(const JsonValue& json, SkillComboSkillType& out) {
  using enum SkillComboSkillType;
  out = json.OneOf<SkillComboSkillType>(
      {{"AttackBonusValue", AttackBonusValue}, {"AddSkillComboNum", AddSkillComboNum}});
}

// Reads one level of the base: {"cost": 100, "coinDelta": 0.5, "plusMaxCoin": 50} becomes {100,
// 0.5, 50}. There are no fallbacks, so a level has to spell out all three numbers.
static void Decode(const JsonValue& value, BaseCampLevelUpComponent::LevelUpData& out) {
  JsonObject::Read(value, [&](JsonObject& json) {
    // Filled by position. `coinDelta` and `plusMaxCoin` are both floats, so swapping them would
    // still compile and quietly mix up income and capacity.
    out = {json.Need("cost").As<int>(), json.Need("coinDelta").As<float>(),
           json.Need("plusMaxCoin").As<float>()};
  });
}

namespace {

void ReadBase(ComponentFields<UnitBaseController>& fields) {
  // Goes through the flag overload, so a unit can be several things at once, as in ["Knight",
  // "Human"].
  fields.Optional("unitType", &UnitBaseController::unitType);
  fields.Optional("destroyTime", &UnitBaseController::destroyTime);
  fields.Optional("isBaseCamp", &UnitBaseController::isBaseCamp);
}

// The keys match the members letter for letter, including the capitals of `HitEffect` and
// `AttackStartRange`. A document has to use the same spelling.
void ReadAttack(ComponentFields<UnitAttackController>& fields) {
  fields.Optional("attackType", &UnitAttackController::attackType);
  fields.Optional("attack", &UnitAttackController::attack);
  fields.Optional("magicAttack", &UnitAttackController::magicAttack);
  fields.Optional("decreaseToughness", &UnitAttackController::decreaseToughness);
  fields.Optional("HitEffect", &UnitAttackController::HitEffect);
  fields.Optional("defaultIntervalTime", &UnitAttackController::defaultIntervalTime);
  fields.Optional("happenAttackTime", &UnitAttackController::happenAttackTime);
  // A sound is written as text, which `ParseSEData` turns into an `SEData`.
  fields.Optional("se", &UnitAttackController::se);
  fields.Optional("soundChannel", &UnitAttackController::soundChannel);
  fields.Optional("AttackStartRange", &UnitAttackController::AttackStartRange);
  // Uses the `SpecialUnitAttackData` overload, so an entry that gives a type must give its value
  // too.
  fields.Optional("specialAttackData", &UnitAttackController::specialAttackData);
}

void ReadLife(ComponentFields<UnitLifeComponent>& fields) {
  fields.Optional("maxLife", &UnitLifeComponent::maxLife);
  fields.Optional("defense", &UnitLifeComponent::defense);
  fields.Optional("magicDefense", &UnitLifeComponent::magicDefense);
}

// `maxToughness` is set through `set_maxToughness` and not through a member pointer, so it takes a
// different road from the distance.
void ReadToughness(ComponentFields<UnitToughnessComponent>& fields) {
  fields.Optional("knockBackDistance", &UnitToughnessComponent::knockBackDistance);
  // The starting value matters because the step below calls the setter whether or not the document
  // has the key.
  float maximum = 0;
  fields.json.Take("maxToughness", maximum);
  // Captures the number by value: the step must not refer to a local of this function, which may
  // have returned by the time it runs.
  fields.Then([maximum](UnitToughnessComponent& toughness) { toughness.set_maxToughness(maximum); });
}

void ReadMove(ComponentFields<UnitMoveController>& fields) {
  fields.Optional("speed", &UnitMoveController::speed);
  fields.Optional("direction", &UnitMoveController::direction);
  fields.Optional("disableDistanceBetweenBasecamp", &UnitMoveController::disableDistanceBetweenBasecamp);
}

void ReadWeaponShot(ComponentFields<UnitWeaponShotComponent>& fields) {
  // The one field here without a fallback, since a shot needs something to fire; the others tune
  // how it is fired.
  fields.Required("weapon", &UnitWeaponShotComponent::weapon);
  fields.Optional("hiddenTime", &UnitWeaponShotComponent::hiddenTime);
  fields.Optional("yOffset", &UnitWeaponShotComponent::yOffset);
  fields.Optional("shotForce", &UnitWeaponShotComponent::shotForce);
}

void ReadLifeDisplay(ComponentFields<UnitLifeUIComponent>& fields) {
  fields.Optional("type", &UnitLifeUIComponent::type);
  fields.Optional("yOffset", &UnitLifeUIComponent::yOffset);
}

void ReadDamageNumbers(ComponentFields<UnitDamageUIController>& fields) {
  fields.Optional("yOffset", &UnitDamageUIController::yOffset);
  fields.Optional("moveY", &UnitDamageUIController::moveY);
  fields.Optional("easeType", &UnitDamageUIController::easeType);
  fields.Optional("healColor", &UnitDamageUIController::healColor);
}

// The odd spelling of `magickEffect` and `magickEffectSE` is part of the document format as well
// as of the members, so both have to change together with the documents.
void ReadDefenseEffect(ComponentFields<UnitDefenseEffect>& fields) {
  fields.Optional("normalEffect", &UnitDefenseEffect::normalEffect);
  fields.Optional("normalSE", &UnitDefenseEffect::normalSE);
  fields.Optional("magickEffect", &UnitDefenseEffect::magickEffect);
  fields.Optional("magickEffectSE", &UnitDefenseEffect::magickEffectSE);
}

void ReadDeathVoice(ComponentFields<UnitSoundOnDeathComponent>& fields) {
  fields.Optional("se", &UnitSoundOnDeathComponent::se);
}

void ReadMana(ComponentFields<ManaUnitController>& fields) {
  fields.Optional("coinDelta", &ManaUnitController::coinDelta);
}

void ReadSpell(ComponentFields<SpellUnitCointroller>& fields) {
  fields.Optional("damage", &SpellUnitCointroller::damage);
}

// The part that the three skill readers share. It works for any component with a `value` and an
// `effectTime`, and the type is deduced from the argument, so callers need not name it.
template <class Skill>
void ReadSkill(ComponentFields<Skill>& fields) {
  fields.Optional("value", &Skill::value);
  fields.Optional("effectTime", &Skill::effectTime);
}

void ReadParameterSkill(ComponentFields<UnitParameterSkillController>& fields) {
  // Reads the amount and the duration; the fields below settle whom the skill reaches, which
  // parameter it changes, and whether the amount is multiplied or added.
  ReadSkill(fields);
  fields.Optional("target", &UnitParameterSkillController::target);
  fields.Optional("targetUnit", &UnitParameterSkillController::targetUnit);
  fields.Optional("parameterType", &UnitParameterSkillController::parameterType);
  fields.Optional("calculationType", &UnitParameterSkillController::calculationType);
  fields.Optional("effect", &UnitParameterSkillController::effect);
}

void ReadCoinSkill(ComponentFields<CoinSkillController>& fields) {
  ReadSkill(fields);
  // Required, because `value` means something different for "AddCoin" than for "CostDown", and no
  // kind would be a sensible guess.
  fields.Required("skillType", &CoinSkillController::skillType);
}

void ReadChainSkill(ComponentFields<SkillComboSkillController>& fields) {
  ReadSkill(fields);
  fields.Required("effectType", &SkillComboSkillController::effectType);
}

// `coin` is a value that others subscribe to, as the cards of the hand do. It is therefore written
// with `set_value` in a `Then` step, while the other two are plain members.
void ReadCoins(ComponentFields<CoinData>& fields) {
  fields.Optional("getCoinDelta", &CoinData::getCoinDelta);
  fields.Required("maxCoin", &CoinData::maxCoin);
  // Without a starting amount in the document the purse is set to this 0.
  float start = 0;
  fields.json.Take("coin", start);
  fields.Then([start](CoinData& coins) { coins.coin.set_value(start); });
}

void ReadBaseLevels(ComponentFields<BaseCampLevelUpComponent>& fields) {
  fields.Required("levelUpDataList", &BaseCampLevelUpComponent::levelUpDataList);
}

void ReadOpponent(ComponentFields<EnemyAIController>& fields) {
  // A plain number here, unlike the player's coins, so a member pointer is enough and no `Then`
  // step is needed.
  fields.Optional("coin", &EnemyAIController::coin);
  fields.Optional("getCoinDelta", &EnemyAIController::getCoinDelta);
  fields.Optional("maxCoin", &EnemyAIController::maxCoin);
}

// Builds the recipe for an action with settings. The arguments go to `RecipeOf` in the order
// rarity, type. The type has to be given and may be a list of flags; the rarity starts from 0.
NodeRecipe ReadPutDownCard(JsonObject& json) {
  int rarity = 0;
  json.Take("rarity", rarity);
  return RecipeOf<PutDownCardAction>(rarity, json.Need("type").As<UnitType>());
}

// For actions without settings. The unused `JsonObject` stays in the signature so that these
// readers fit the same table as `ReadPutDownCard`.
template <class Action>
NodeRecipe ReadPlainAction(JsonObject&) {
  return RecipeOf<Action>();
}

}  // namespace

// Adds to whichever `ComponentReaders` is current, so that has to be set up before this is called.
// A new battle component needs a line here, or documents cannot name it.
void AddBattleReaders() {
  ComponentReaders& readers = ComponentReaders::current();
  readers.Add("UnitBaseController", ReadBase);
  // With no reader function to deduce the component from, its type is named explicitly. Such
  // components take no fields from the document.
  readers.Add<UnitAnimatorComponent>("UnitAnimatorComponent");
  readers.Add("UnitAttackController", ReadAttack);
  readers.Add("UnitLifeComponent", ReadLife);
  readers.Add("UnitToughnessComponent", ReadToughness);
  readers.Add("UnitMoveController", ReadMove);
  readers.Add("UnitWeaponShotComponent", ReadWeaponShot);
  readers.Add("UnitLifeUIComponent", ReadLifeDisplay);
  readers.Add("UnitDamageUIController", ReadDamageNumbers);
  readers.Add("UnitDefenseEffect", ReadDefenseEffect);
  readers.Add("UnitSoundOnDeathComponent", ReadDeathVoice);
  readers.Add<UnitCostController>("UnitCostController");
  readers.Add("ManaUnitController", ReadMana);
  // The name is spelled like the class, and documents have to spell it so too.
  readers.Add("SpellUnitCointroller", ReadSpell);
  readers.Add("UnitParameterSkillController", ReadParameterSkill);
  readers.Add("CoinSkillController", ReadCoinSkill);
  readers.Add("SkillComboSkillController", ReadChainSkill);
  readers.Add<AnimationLifeTimeController>("AnimationLifeTimeController");
  readers.Add<SkillEffectLifeTimeController>("SkillEffectLifeTimeController");
  readers.Add("CoinData", ReadCoins);
  readers.Add("BaseCampLevelUpComponent", ReadBaseLevels);
  readers.Add("EnemyAIController", ReadOpponent);
  // Actions are nodes of a behavior tree and not components, so they go into the runner's own
  // table.
  BehaviorTreeRunner::AddReader({{"PutDownCardAction", ReadPutDownCard},
                                 {"PutDownCardActionWithIndex", ReadPlainAction<PutDownCardActionWithIndex>},
                                 {"LevelUpBaseCamp", ReadPlainAction<LevelUpBaseCamp>}});
}
