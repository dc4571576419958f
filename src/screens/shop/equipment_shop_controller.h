#pragma once

#include "screens/shop/equipment_shop_list_view.h"
#include "ui/base_title_page_controller.h"
#include "ui/lists/recycled_list_view.h"

// The page "EquipmentShop", which sells today's equipment for red diamonds, one copy to a tap.
class EquipmentShopController final : public BaseTitlePageController {
 public:
  Template prefab;
  int prefabHeight = 0;
  Ref<VerticalRecycledListView> scroll;
  // Shown in place of an empty list.
  Ref<SceneObject> emptyNote;

  void Show(const std::any& data) override;
  void Hide() override { adapter->Clear(); }
  void OnBack() override { Show({}); }

 private:
  void Buy(const MstEquipment& piece);

  std::shared_ptr<EquipmentShopListAdapter> adapter = std::make_shared<EquipmentShopListAdapter>();
};
