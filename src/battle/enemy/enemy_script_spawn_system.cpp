/*
 * Builds a script's enemies up front, then releases them from the front of a queue as the battle's
 * clock reaches their times. InstatiateUnit places the waiting unit, gives it the row's strength,
 * switches it on and registers it with the battle's managers.
 */
#include "battle/enemy/enemy_script_spawn_system.h"

#include "app/base/game_utils.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/unit_parameter_skill_controller.h"
#include "battle/spawn_unit_manager.h"
#include "battle/units/unit_attack_controller.h"
#include "battle/units/unit_base_controller.h"
#include "battle/units/unit_move_controller.h"
#include "battle/units/unit_toughness_component.h"

namespace {

constexpr int ORDERS_PER_ENEMY = 100;

void Arm(SceneObject& unit, const EnemySpawnData& row) {
  const auto attack = unit.Get<UnitAttackController>();
  attack->attack = row.attack;
  attack->magicAttack = row.magicAttack;
  attack->decreaseToughness = row.decreaseToughness;
  const auto life = unit.Get<UnitLifeComponent>();
  life->maxLife = row.maxLife;
  life->defense = row.defense;
  life->magicDefense = row.magicDefense;
  unit.Get<UnitToughnessComponent>()->set_maxToughness(row.toughnes);
  unit.Get<UnitMoveController>()->speed = row.agility;
}

}  // namespace

EnemyScriptSpawnSystem::EnemyScriptSpawnSystem(const std::vector<EnemySpawnData>& rows, SceneObject& base)
    : spawnPoint(base), dataList(rows.begin(), rows.end()) {
  // Runs over the queue's own copies, because the built unit is kept in the row. Units stored in
  // `rows` would not reach these copies, and would stay behind in the script, which outlives the
  // battle.
  for (const EnemySpawnData& row : dataList) row.CreateEnemyInstance();
}

void EnemyScriptSpawnSystem::Update(float totalTime, float) {
  // Only the front is looked at. With times 10 and 5 in that order, the second enemy waits for the
  // first and enters an update later.
  if (dataList.empty() || totalTime < dataList.front().time) return;
  // Taken out of the queue before pop_front destroys the element, and with it goes the reference
  // to the built unit.
  const EnemySpawnData row = std::move(dataList.front());
  dataList.pop_front();
  InstatiateUnit(row);
}

void EnemyScriptSpawnSystem::InstatiateUnit(const EnemySpawnData& row) {
  SceneObject& unit = row.CreateEnemyInstance();
  unit.transform().set_position(spawnPoint->transform().position());
  // Comes before SetActive, so the unit is never active with its template's numbers.
  Arm(unit, row);
  unit.SetActive(true);
  // Enemies get orders 0, 100, 200 and so on, which keeps a block of 100 for each.
  GameUtils::SetUnitOrderInLayer(unit, index++ * ORDERS_PER_ENEMY);
  SpawnUnitManager::instance()->enemyUnits.Add(unit);
  for (const auto& skill : SkillManager::instance()->GetSkills(*unit.Get<UnitBaseController>())) {
    skill->StartEffect(unit);
  }
}
