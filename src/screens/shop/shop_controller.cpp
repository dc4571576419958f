/*
 * Lists the upgrades on offer and sells their next levels. `Fill` rebuilds the rows from the
 * model, while a successful purchase only redraws them.
 */
#include "screens/shop/shop_controller.h"

#include <algorithm>

#include "ui/ui_manager.h"

void ShopController::Show(const std::any& data) {
  BaseTitlePageController::Show(data);
  adapter->rowTemplate = prefab;
  adapter->height = prefabHeight;
  adapter->onClick = Bind(*this, &ShopController::Buy);
  Fill();
  scroll->SetAdapter(adapter);
}

void ShopController::OnBack() {
  BaseTitlePageController::OnBack();
  // The scroll view already has the adapter from `Show`, so only its rows are renewed.
  Fill();
}

void ShopController::Fill() {
  std::vector<MstUpgradableParameter> upgrades = UpgradableParameterModel::instance().GetMstData();
  std::erase_if(upgrades, [](const auto& upgrade) { return !upgrade.EnableUpgradable(); });
  // The id settles the order among upgrades with equal `sort_no`.
  std::ranges::sort(upgrades, {}, [](const auto& upgrade) { return std::pair(upgrade.sort_no, upgrade.id); });
  adapter->Clear();
  adapter->AddRange(upgrades);
}

void ShopController::Buy(const MstUpgradableParameter& upgrade) {
  if (!CanBuyNextLevel(upgrade)) {
    Fill();  // The row was out of date.
    return;
  }
  const std::string message = UpgradableParameterModel::instance().Buy(upgrade);

  // An empty message means the purchase went through; any other text is shown to the player.
  if (message.empty()) {
    scroll->ForceUpdateViews();
  } else {
    UIManager::instance()->ShowDialog(message, {}, "OK");
    Fill();
  }
}
