/*
 * Lists the day's products and sells one copy for each accepted tap. `Show` fills the adapter and
 * ties the rows to `Buy`, which checks the conditions itself and then has the visible rows
 * redrawn.
 */
#include "screens/shop/equipment_shop_controller.h"

#include <algorithm>

#include "data/user_data.h"
#include "progression/equipment/equipment_model.h"
#include "progression/equipment/equipment_shop_model.h"
#include "ui/ui_manager.h"

void EquipmentShopController::Show(const std::any& data) {
  BaseTitlePageController::Show(data);
  adapter->rowTemplate = prefab;
  adapter->height = prefabHeight;
  adapter->onClick = Bind(*this, &EquipmentShopController::Buy);

  std::vector<TblEquipmentShopDailyHistory> products = EquipmentShopModel::instance().LoadProducts();
  // Sorted by rarity, then by id: rarity 1 with id 9 comes before rarity 2 with id 3.
  std::ranges::sort(products, {},
                    [](const auto& row) { return std::pair(row.mst()->rarity, row.equipment_id); });
  adapter->Clear();
  adapter->AddRange(products);
  scroll->SetAdapter(adapter);
  emptyNote->SetActive(products.empty());
}

void EquipmentShopController::Buy(const MstEquipment& piece) {
  if (!EquipmentModel::EnableUseEquipment()) {
    UIManager::instance()->ShowDialog("軍備機能が開放されていないため、購入できません.", {}, "OK");
    return;
  }
  EquipmentShopModel& shop = EquipmentShopModel::instance();
  // A row may have been drawn before the balance fell, so the price is compared again; too little
  // ends the tap silently.
  if (UserData::CreateInstance().redDiamond() < shop.GetCost(piece.id)) return;
  shop.Buy(piece.id);
  scroll->ForceUpdateViews();
}
