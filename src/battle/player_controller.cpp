/*
 * Sets the base's life from the card collection when it is created, and reports its fall to the
 * game manager.
 */
#include "battle/player_controller.h"

#include "app/base/game_data_manager.h"
#include "battle/game_manager.h"
#include "battle/units/unit_base_controller.h"
#include "progression/upgradable_parameter_model.h"

namespace {

constexpr float LEAST_LIFE = 800;

}  // namespace

void PlayerController::HandleOnDeath() {
  GameManager::instance()->OnGameOver();
  Destroy();
}

void PlayerController::Created() {
  object().Get<UnitBaseController>()->onDeath.Subscribe(*this, &PlayerController::HandleOnDeath);
  const float perCard =
      UpgradableParameterModel::instance().GetValue(UpgradeID::PLAYER_BASE_ADDITIONAL_LIFE_RATE);
  // With a rate of 10 and 30 cards the base gets 10 * 30 + 800 = 1100; without cards it keeps 800.
  object().Get<UnitLifeComponent>()->maxLife =
      perCard * GameDataManager::instance()->haveCardsNum + LEAST_LIFE;
}
