#include "progression/start_of_day.h"

#include "app/base/application_time.h"
#include "progression/achievement_manager.h"
#include "progression/equipment/equipment_model.h"
#include "progression/equipment/equipment_shop_model.h"
#include "progression/wallet_trade.h"

void StartTheDay() {
  EquipmentModel::CacheData(true);
  // A later start of the same day stores nothing, and so commits nothing.
  TradeWithWallet(
      [] {
        // The shop's day follows the missions' day: it keeps its products and their prices, which rise with
        // each purchase of the day, until a day comes that has not been seen. A clock set back and forth
        // would otherwise bring a new choice at the first prices as often as the player liked. So it goes
        // first, before the achievements mark today as seen.
        if (AchievementManager::IsNewDay(ApplicationTime::instance()->GetToday())) {
          EquipmentShopModel::instance().DrawDailyProducts();
        }
        AchievementManager::instance().InitializeIfNeeded();
      },
      [](UserData&) {});
}
