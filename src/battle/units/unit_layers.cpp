/*
 * Pairs attack range and weapon layers with the opposing side's units, and heal ranges with their
 * own side's.
 */
#include "battle/units/unit_layers.h"

#include "engine/physics/physics.h"

void layers::Declare() {
  for (const auto reach : {ENEMY_ATTACK_RANGE, ENEMY_WEAPON, PLAYER_HEAL_RANGE}) {
    Physics::LetLayersMeet(reach, PLAYER_UNIT);
  }
  for (const auto reach : {PLAYER_ATTACK_RANGE, PLAYER_WEAPON, ENEMY_HEAL_RANGE}) {
    Physics::LetLayersMeet(reach, ENEMY_UNIT);
  }
}
