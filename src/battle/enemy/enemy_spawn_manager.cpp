/*
 * Chooses the enemy's way of playing from the battle type, gives the base its life, and drives the
 * chosen system with game time. The base's death stops that system and reports the win to
 * GameManager.
 */
#include "battle/enemy/enemy_spawn_manager.h"

#include "app/base/game_data_manager.h"
#include "battle/enemy/enemy_btree_ai_system.h"
#include "battle/enemy/enemy_script_spawn_system.h"
#include "battle/game_manager.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/unit_parameter_skill_controller.h"
#include "battle/time_control.h"
#include "battle/units/unit_base_controller.h"
#include "platform/packaged_resources.h"

void EnemySpawnManager::OnDeath() {
  isDeath = true;
  GameManager::instance()->OnGameClear();
}

// Drops the subscription made in Created, so neither isDeath nor the win can follow from the
// base's death afterwards.
void EnemySpawnManager::IgnoreDeath() { object().Get<UnitBaseController>()->onDeath.Unsubscribe(*this); }

void EnemySpawnManager::Created() {
  object().Get<UnitBaseController>()->onDeath.Subscribe(*this, &EnemySpawnManager::OnDeath);
  const auto data = GameDataManager::instance();
  // Each battle type reads its own data, script or deck, and that data must be in GameDataManager
  // before this component is created.
  if (data->battleType == GameDataManager::BattleType::QuestAndDailyQuest) {
    Follow(*data->scriptData);
  } else {
    Follow(*data->enemyDeckData);
  }
}

void EnemySpawnManager::Frame() {
  // The clock stops along with the system, so time after the base's fall is not counted.
  if (isDeath || !enemySystem) return;
  const float dt = TimeControl::GetDeltaTime();
  // Advanced before Update, whose total has to include the current frame.
  totalTimeSinceGameStart += dt;
  enemySystem->Update(totalTimeSinceGameStart, dt);
}

void EnemySpawnManager::Follow(const EnemyScriptData& script) {
  object().Get<UnitLifeComponent>()->maxLife = script.baseCampLife;
  enemySystem = std::make_unique<EnemyScriptSpawnSystem>(script.enemyData, object());
}

void EnemySpawnManager::Follow(const EnemyDeckData& deck) {
  object().Get<UnitLifeComponent>()->maxLife = deck.life;
  // The base's transform gives the place where the deck's units wait and enter.
  enemySystem = std::make_unique<EnemyBTreeAISystem>(deck, transform(),
                                                     PackagedResources::LoadTemplate("Prefabs/BTree/BTree"));
  for (const EnemyDeckData::EquipmentData& entry : deck.equipmentData) {
    // These go into the same list as the player's own equipment, which EquipDeck fills.
    SkillManager::instance()->equipments.Add(
        UnitParameterSkillController::AddEnemyEquipment(object(), entry));
  }
}
