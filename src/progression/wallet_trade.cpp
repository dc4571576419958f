#include "progression/wallet_trade.h"

#include "data/save_transaction.h"
#include "engine/core/faults.h"
#include "engine/core/run.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/equipment/equipment_model.h"
#include "progression/equipment/equipment_shop_model.h"
#include "progression/quests/quest_family.h"
#include "progression/upgradable_parameter_model.h"

namespace {

// Every model that keeps copies of player rows, which a grant may have changed before it was rolled back.
void ReadPlayerRowsAgain() {
  PlayerCardDataModel::CacheUnitData(true);
  EquipmentModel::CacheData(true);
  EquipmentShopModel::instance().ReadProductsAgain();
  UpgradableParameterModel::instance().ReadLevelsAgain();
  MainQuests::ReadBestTimesAgain();
  EventQuests::ReadBestTimesAgain();
  DailyQuests::ReadBestTimesAgain();
}

// Whether the rows could not be read again after a trade that failed, as on a disk that fails every read too.
const RunLocal<bool> rowsStale;

}  // namespace

bool TradeWithWallet(const std::function<bool()>& grant, const std::function<void(UserData&)>& pay) {
  try {
    SaveTransaction trade;
    if (trade.settledEarlierChange() || *rowsStale) {
      ReadPlayerRowsAgain();
      *rowsStale = false;
    }
    if (!grant()) return false;
    pay(trade.wallet());
    trade.Commit();
    return true;
  } catch (...) {
    *rowsStale = !Faults::Guard("reading the player's rows again", ReadPlayerRowsAgain);
    throw;
  }
}
