#pragma once

#include <string>

// What skills and equipment do. The numbers are stored in the master data.

enum class ParameterType : int { Attack, MagicAttack, Speed, Defense, MagicDefense, AttackInterval };
enum class CalculationType : int { Mul, Add };
enum class TargetType : int { PlayerAll, EnemyAll, Myself };

// Goes on where `ParameterType` ends, because equipment keeps either in the same column.
enum class CoinSkillType : int { AddCoin = 6, IncomeSpeedUp, CostDown };

struct ParameterTypeExtention {
  // The name that players read. A value outside the enum is an error.
  static std::string ToName(ParameterType type);
};
