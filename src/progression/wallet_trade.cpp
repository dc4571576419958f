#include "progression/wallet_trade.h"

#include "data/data_services2.h"
#include "platform/preference_store.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/equipment/equipment_model.h"
#include "progression/equipment/equipment_shop_model.h"
#include "progression/upgradable_parameter_model.h"

namespace {

// Every model that keeps copies of player rows, which a grant may have changed before it was rolled back.
void ReadPlayerRowsAgain() {
  PlayerCardDataModel::CacheUnitData(true);
  EquipmentModel::CacheData(true);
  EquipmentShopModel::instance().ReadProductsAgain();
  UpgradableParameterModel::instance().ReadLevelsAgain();
}

}  // namespace

bool TradeWithWallet(const std::function<bool()>& grant, const std::function<void(UserData&)>& pay) {
  try {
    auto rows = UserDB().BeginTransaction();
    PreferenceStore::Transaction preferences;
    if (!grant()) return false;
    UserData::CreateInstance().SaveWith(pay, [&] {
      rows.Commit();
      preferences.Commit();
    });
    return true;
  } catch (...) {
    ReadPlayerRowsAgain();
    throw;
  }
}
