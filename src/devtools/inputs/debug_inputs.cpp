/*
 * Overwrites the saved progress with the number from a development row, which the base class has
 * already parsed. Where a model caches what is changed here, the database is written first and the
 * model's cache call comes last.
 */
#include "devtools/inputs/debug_inputs.h"

#include <chrono>

#include "app/base/application_time.h"
#include "app/base/game_data_manager.h"
#include "data/data_services2.h"
#include "data/user_data.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/equipment/equipment_model.h"
#include "progression/reset_reward.h"
#include "progression/rewards/leave_gold.h"

void GoldInputController::OnClick(std::int64_t val) {
  UserData::CreateInstance().SaveWith([val](UserData& wallet) { wallet.set_gold(val); });
}

void DiamondInputController::OnClick(std::int64_t val) {
  UserData::CreateInstance().SaveWith([val](UserData& wallet) {
    wallet.set_diamond(val);
    wallet.set_redDiamond(val);
  });
}

void ResetNumInputController::OnClick(int val) {
  ResetReward::SetResetNum(val);
  // A count of 0 leaves the equipment flag as it was, so going back to 0 does not lock equipment
  // again.
  if (val != 0) EquipmentModel::SetEnableUseEquipment(true);
}

void EquipmentInputController::OnClick(int val) {
  // One transaction covers all pieces, and it is committed before the model caches them.
  auto transaction = UserDB().BeginTransaction();
  for (const MstEquipment& piece : MasterDB().Table<MstEquipment>().ToList()) {
    UserDB().InsertOrReplace(TblEquipment{.id = piece.id, .num = val});
  }
  transaction.Commit();
  EquipmentModel::CacheData(true);
}

void LevelInputController::OnClick(int val) {
  std::vector<TblUserUnit> units = UserDB().Table<TblUserUnit>().ToList();
  for (TblUserUnit& unit : units) unit.unit_level = val;
  UserDB().UpdateAll(units);
  PlayerCardDataModel::CacheUnitData(true);
}

void LeaveGoldTimeInputController::OnClick(int val) {
  // Hours become seconds before the subtraction: 3 puts the stored moment 10800 before the
  // present.
  const std::chrono::seconds away = std::chrono::hours(val);
  LeaveGold::instance()
      .SetConfig(GameDataManager::instance()->config.leaveGoldConfig)
      .StoreDateTime(ApplicationTime::instance()->GetTime() - away.count());
}
