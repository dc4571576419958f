/*
 * Draws one upgrade with its level, effect and price. `EffectText` collects the values and
 * `GetFormatString` picks the pattern for their number, while `CanBuyNextLevel` sets the button
 * here and is asked again by the page before it buys.
 */
#include "screens/shop/shop_upgradable_parameter_list_item_view.h"

#include <fmt/format.h>

#include "app/base/localize_id_converter.h"
#include "app/base/localize_services.h"
#include "app/base/number_text.h"
#include "data/user_data.h"

namespace {

using View = ShopUpgradableParameterListItemView;

std::string EffectText(const MstUpgradableParameter& upgrade) {
  const UpgradeID id = upgrade.ID();
  // An empty text makes `UpdateView` hide the second line.
  if (id == UpgradeID::UNLOCK_FAST3X) return "";
  auto& model = UpgradableParameterModel::instance();
  const bool owned = model.HasUnlocked(id);
  std::vector<FormatArgument> values;
  if (owned) values.emplace_back(model.GetValue(id));
  // An upgrade not yet owned has only a next value, one below its maximum has both, and one at its
  // maximum has only the present value. The list thus never stays empty, and two values select the
  // pattern with the arrow.
  if (!owned || !upgrade.tbl().IsMaxLevel()) values.emplace_back(model.GetNextValue(id));
  const auto display = static_cast<View::ValueDisplayType>(upgrade.value_display_type);
  return FormatText(View::GetFormatString(id, values.size() > 1, display), values);
}

}  // namespace

bool CanBuyNextLevel(const MstUpgradableParameter& upgrade) {
  // The maximum is checked before the price, so no cost is asked for a level that does not exist.
  return upgrade.EnableUpgradable() && !upgrade.tbl().IsMaxLevel() &&
         UserData::CreateInstance().redDiamond() >=
             UpgradableParameterModel::instance().GetCost(upgrade.ID());
}

void ShopUpgradableParameterListItemView::UpdateView(
    const MstUpgradableParameter& upgrade, std::function<void(const MstUpgradableParameter&)> onClick) {
  const int level = upgrade.tbl().level;
  const bool maxed = upgrade.tbl().IsMaxLevel();
  icon->sprite = iconOf(upgrade.ID());
  title->text = LocalizeServices::instance()->GetText(LocalizeIdConverter::ToUpgradableParameter(upgrade.id));
  if (level > 0) title->text += fmt::format(" +{}", level);
  value->text = EffectText(upgrade);
  // Without a second line, the title moves to the middle.
  value->object().SetActive(!value->text.empty());
  cost->text = std::to_string(maxed ? 0 : UpgradableParameterModel::instance().GetCost(upgrade.ID()));
  // At level 2 below the maximum, the title ends in "+2" and the button reads "+1UP".
  buttonText->text = level == 0 ? "アンロック" : maxed ? "LvMax" : "+1UP";
  button->interactable = CanBuyNextLevel(upgrade);
  button->onClick.Unsubscribe(*this);
  // An upgrade that is merely too expensive keeps its subscription, with the button off;
  // `ShopController::Buy` checks again in any case.
  if (!maxed) button->onClick.Subscribe(*this, [upgrade, onClick = std::move(onClick)] { onClick(upgrade); });
}

std::string ShopUpgradableParameterListItemView::GetFormatString(UpgradeID /*id*/, bool showNextLevel,
                                                                 ValueDisplayType displayType) {
  if (displayType == ValueDisplayType::None) return "";
  if (displayType == ValueDisplayType::RawValue) return showNextLevel ? "効果値: {0} → {1}" : "効果値: {0}";
  return showNextLevel ? "効果値: {0:0.#%} → {1:0.#%}" : "効果値: {0:0.#%}";
}
