#pragma once

#include "data/assets/asset_bundle_sprite_loader.h"
#include "data/rows/equipment_rows.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "screens/shop/product_list_adapter.h"

// One of today's products, described as it will be with one more copy.
class EquipmentShopListView final : public Component {
 public:
  Ref<AssetBundleSpriteLoader> icon;
  Ref<Text> itemName, explanation;
  Ref<Button> button;
  // The price.
  Ref<Text> buttonValue;
  Ref<SceneObject> starParent;

  void UpdateView(const TblEquipmentShopDailyHistory& product,
                  std::function<void(const MstEquipment&)> onClick);
};

using EquipmentShopListAdapter =
    ProductListAdapter<TblEquipmentShopDailyHistory, EquipmentShopListView, MstEquipment>;
