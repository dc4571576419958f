#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

class SceneObject;

// One enemy of a script: when it enters the battle, and how strong it is.
struct EnemySpawnData {
  float time = 0;
  // Of its template, without the white space around it.
  std::string name;
  float attack = 0;
  float maxLife = 0;
  float defense = 0;
  float agility = 0;
  float toughnes = 0;
  float decreaseToughness = 0;
  float magicDefense = 0;
  float magicAttack = 0;
  // Where it stands in the script, from 1.
  int line = 0;
  // The script outlives its battles, and each of them builds the enemy anew.
  mutable Ref<SceneObject> instance;

  // The row's enemy, which is built switched off unless it exists. A template that is not cached is an error.
  SceneObject& CreateEnemyInstance() const;
};

// What a quest sends against the player.
struct EnemyScriptData {
  float baseCampLife = 0;
  // The line that gave it, from 1; 0 when none did.
  int baseCampLifeLine = 0;
  // In the order of the file, which is the order in which they enter, whatever their times.
  std::vector<EnemySpawnData> enemyData;
};

// A row of a script that cannot be read.
class EnemyScriptError final : public std::runtime_error {
 public:
  EnemyScriptError(int line_number, const std::string& reason)
      : std::runtime_error(reason), line(line_number) {}

  int line;
};

// Reads the comma-separated scripts of the bundle "stage". The first line that begins with a number gives the
// life of the enemy base. Every other line of three or more cells, but for the header, is an enemy:
//
//   time,note,name,attack,life,defense,agility,toughness,decrease toughness[,magic defense,magic attack]
class EnemyScriptParser final {
 public:
  using EnemyScriptData = ::EnemyScriptData;
  using EnemySpawnData = ::EnemySpawnData;

  // One malformed row fails the whole script with an `EnemyScriptError`.
  static EnemyScriptData Parse(std::string_view text);
};
