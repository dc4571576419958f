#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "progression/upgradable_parameter_model.h"
#include "screens/shop/product_list_adapter.h"

// One upgrade of the base camp: its level, what it gives now and after the next purchase, and the price.
class ShopUpgradableParameterListItemView final : public Component {
 public:
  using ValueDisplayType = UpgradableParameterModel::ValueDisplayType;

  Ref<Text> title, value, buttonText, cost;
  Ref<Button> button;
  Ref<Image> icon;
  std::function<Sprite(UpgradeID)> iconOf;

  void UpdateView(const MstUpgradableParameter& upgrade,
                  std::function<void(const MstUpgradableParameter&)> onClick);

  // For `FormatText`, with one value or with the present and the next. Empty when there is nothing to show.
  static std::string GetFormatString(UpgradeID id, bool showNextLevel, ValueDisplayType displayType);
};

using ShopUpgradableParameterListAdapter =
    ProductListAdapter<MstUpgradableParameter, ShopUpgradableParameterListItemView>;

// Whether the upgrade has a next level, and the wallet the red diamonds for it.
bool CanBuyNextLevel(const MstUpgradableParameter& upgrade);
