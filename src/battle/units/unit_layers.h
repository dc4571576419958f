#pragma once

#include <string_view>

// The physics layers of the battle. A body's layer is also what says whose side it is on.
namespace layers {

inline constexpr std::string_view PLAYER_UNIT = "PlayerUnit", ENEMY_UNIT = "EnemyUnit";
inline constexpr std::string_view PLAYER_ATTACK_RANGE = "PlayerAttackRange";
inline constexpr std::string_view ENEMY_ATTACK_RANGE = "EnemyAttackRange";
inline constexpr std::string_view PLAYER_HEAL_RANGE = "PlayerHealRange", ENEMY_HEAL_RANGE = "EnemyHealRange";
inline constexpr std::string_view PLAYER_WEAPON = "PlayerWeapon", ENEMY_WEAPON = "EnemyWeapon";

// Tells the physics which of them meet.
void Declare();

// A range box or a projectile: things that touch a body but are never a target.
inline bool IsReach(std::string_view layer) { return layer.ends_with("Range") || layer.ends_with("Weapon"); }

}  // namespace layers

namespace tags {

inline constexpr std::string_view ENEMY = "Enemy", BASE_CAMP = "BaseCamp";

}  // namespace tags
