/*
 * Configures a unit's components from outside: a level's numbers go into attack, movement, life,
 * toughness and the range box, sprites are shifted in drawing order, and a menu figure is stripped
 * and placed by viewport position. `SetUnitParameter` uses the components unchecked, so the unit
 * needs them all, and an `AttackRange` child with a box collider.
 */
#include "battle/units/unit_setup.h"

#include "app/base/game_utils.h"
#include "battle/units/mana_unit_controller.h"
#include "battle/units/spell_unit_cointroller.h"
#include "battle/units/unit_attack_controller.h"
#include "battle/units/unit_base_controller.h"
#include "battle/units/unit_life_component.h"
#include "battle/units/unit_move_controller.h"
#include "battle/units/unit_toughness_component.h"
#include "battle/units/unit_weapon_shot_component.h"
#include "data/rows/unit_rows.h"
#include "engine/animation/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace {

// A healer's range box is this much wider and set this far back, to reach those behind it.
constexpr float HEALER_EXTRA_RANGE = 3;

template <class... Parts>
void Strip(SceneObject& unit) {
  // Parts that the unit lacks come back empty and are skipped, so one list serves units of
  // different make-up.
  for (const Ref<Component>& part : {Ref<Component>(unit.Get<Parts>())...}) {
    if (!part) continue;
    // Disabled first, because removal waits for the end of the frame and the part could act until
    // then.
    part->set_enabled(false);
    part->Destroy();
  }
}

}  // namespace

void DisarmUnit(SceneObject& unit) {
  Strip<UnitMoveController, UnitLifeComponent, UnitWeaponShotComponent, UnitAttackController,
        ManaUnitController, SpellUnitCointroller>(unit);
}

SceneObject& GameUtils::SetUnitParameter(SceneObject& unit, const MstUnitLevelParameter& parameter) {
  const auto attack = unit.Get<UnitAttackController>();
  attack->attack = parameter.attack;
  attack->magicAttack = parameter.magic_attack;
  attack->decreaseToughness = parameter.decrease_toughness;
  unit.Get<UnitMoveController>()->speed = parameter.agility;
  const auto life = unit.Get<UnitLifeComponent>();
  // Needed before the life component's `Started`, which fills life up to this value; raising it
  // later leaves the current life as it was.
  life->maxLife = parameter.life;
  life->defense = parameter.defense;
  life->magicDefense = parameter.magic_defense;
  unit.Get<UnitToughnessComponent>()->set_maxToughness(parameter.toughness);

  const auto range = unit.Find("AttackRange")->Get<BoxCollider>();
  // A negative attack marks a healer. For a range of 4, others get a box 4 wide with offset 2,
  // spanning 0 to 4; a healer's is 7 wide with offset -1, spanning -4.5 to 2.5.
  const float extra = parameter.attack < 0 ? HEALER_EXTRA_RANGE : 0;
  range->size.x = parameter.range + extra;
  range->offset.x = parameter.range * 0.5f - extra;
  return unit;
}

SceneObject& GameUtils::SetUnitOrderInLayer(SceneObject& unit, int offset) {
  for (const auto& sprite : unit.GetAllInChildren<SpriteRenderer>()) {
    // Adds to the present order, so calls pile up: two with an offset of 10 raise a sprite by 20.
    if (sprite->enabled()) sprite->sortingOrder += offset;
  }
  return unit;
}

void GameUtils::SetUnitObjectSettingsInMenuPage(SceneObject& unit, float viewport_x, float viewport_y) {
  DisarmUnit(unit);
  Strip<UnitBaseController>(unit);
  // What plays when a unit appears, such as a spell's meteors, is made to cover a battlefield.
  for (const auto& flourish : unit.GetAllInChildren<ParticleSystem>()) flourish->set_enabled(false);
  unit.transform().set_position(Camera::main().ViewportToWorldPoint({viewport_x, viewport_y}));
}
