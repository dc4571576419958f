/*
 * Settles which side a unit is on and clears it away when it dies. The body stays for
 * `destroyTime`, so `OnDeath` at once switches off the parts with which it fights, moves and is
 * touched, while its death animation plays. Base camps do not subscribe to their own death, so
 * none of this happens to them.
 */
#include "battle/units/unit_base_controller.h"

#include <algorithm>

#include "app/base/enum_extentions.h"
#include "battle/spawn_unit_manager.h"
#include "battle/units/unit_animator_component.h"
#include "battle/units/unit_attack_controller.h"
#include "battle/units/unit_layers.h"
#include "battle/units/unit_move_controller.h"
#include "battle/units/unit_toughness_component.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

bool UnitBaseController::IsAnyOf(UnitType flags) const {
  return std::ranges::any_of(unitType, [&](UnitType type) { return EnumExtentions::HasFlags(type, flags); });
}

void UnitBaseController::LeaveRanks() {
  const auto ranks = SpawnUnitManager::instance();
  (object().layer == layers::PLAYER_UNIT ? ranks->playerUnits : ranks->enemyUnits).Remove(object());
}

void UnitBaseController::OnDeath() {
  SceneObject& unit = object();
  // The removal is put off, so the lines below still find the unit's components.
  unit.Destroy(destroyTime);
  LeaveRanks();
  unit.Get<UnitAnimatorComponent>()->anim->SetTrigger("death");
  unit.Get<CircleCollider>()->set_enabled(false);
  unit.Get<UnitMoveController>()->set_enabled(false);
  const auto attack = unit.Get<UnitAttackController>();
  attack->set_enabled(false);
  // A cycle in its wind-up is stopped too, or a dead unit could still land its hit.
  attack->attackRoutine.Stop();
  if (const auto life = unit.Get<UnitLifeComponent>()) life->set_enabled(false);
  unit.Get<UnitToughnessComponent>()->set_enabled(false);
}

void UnitBaseController::Created() {
  if (!isBaseCamp) onDeath.Subscribe(*this, &UnitBaseController::OnDeath);
  if (object().layer.find("Player") == std::string::npos) isPlayer = false;
}
