/*
 * Runs a grant and then its payment inside one save transaction, and names the models that must
 * reload when a trade does not land.
 */
#include "progression/wallet_trade.h"

#include "data/save_transaction.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/equipment/equipment_model.h"
#include "progression/equipment/equipment_shop_model.h"
#include "progression/quests/quest_family.h"
#include "progression/upgradable_parameter_model.h"

// Every model that keeps copies of player rows.
void SaveTransaction::ReadCachedRowsAgain() {
  // A model that starts to copy player rows needs a line here, or it would go on showing what a
  // failed trade had granted.
  PlayerCardDataModel::CacheUnitData(true);
  EquipmentModel::CacheData(true);
  EquipmentShopModel::instance().ReadProductsAgain();
  UpgradableParameterModel::instance().ReadLevelsAgain();
  MainQuests::ReadBestTimesAgain();
  EventQuests::ReadBestTimesAgain();
  DailyQuests::ReadBestTimesAgain();
}

bool TradeWithWallet(const std::function<bool()>& grant, const std::function<void(UserData&)>& pay) {
  SaveTransaction trade;
  // Leaves before `Commit`, as an exception from the grant or the payment does too.
  if (!grant()) return false;
  pay(trade.wallet());
  trade.Commit();
  return true;
}
