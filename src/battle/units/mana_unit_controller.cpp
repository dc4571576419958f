/*
 * Adds its income to the battlefield's coins once, then leaves the ranks and destroys its object.
 */
#include "battle/units/mana_unit_controller.h"

#include "battle/battlefield.h"
#include "battle/coin_data.h"
#include "battle/units/unit_base_controller.h"

void ManaUnitController::Started() {
  Battlefield::instance()->coin->manaCoinDelta += coinDelta;
  object().Get<UnitBaseController>()->LeaveRanks();
  object().Destroy();
}
