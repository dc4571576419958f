#pragma once

#include "screens/shop/shop_upgradable_parameter_list_item_view.h"
#include "ui/base_title_page_controller.h"
#include "ui/lists/recycled_list_view.h"

// The page "Shop", which sells the upgrades of the base camp for red diamonds, one level to a tap.
class ShopController final : public BaseTitlePageController {
 public:
  Template prefab;
  int prefabHeight = 0;
  Ref<VerticalRecycledListView> scroll;

  void Show(const std::any& data) override;
  void Hide() override {}
  // The balance may have changed meanwhile.
  void OnBack() override;

 private:
  void Fill();
  void Buy(const MstUpgradableParameter& upgrade);

  std::shared_ptr<ShopUpgradableParameterListAdapter> adapter =
      std::make_shared<ShopUpgradableParameterListAdapter>();
};
