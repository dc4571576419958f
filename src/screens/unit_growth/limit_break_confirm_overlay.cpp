#include "screens/unit_growth/limit_break_confirm_overlay.h"

#include <fmt/format.h>

#include "data/user_data.h"
#include "progression/cards/limit_break_model.h"
#include "ui/ui_manager.h"

void LimitBreakConfirmOverlay::OnClickOK() {
  if (!LimitBreakModel::EnableDoLimitBreak(arg.unit)) return;
  arg.unit = LimitBreakModel::BuyLimitBreak(arg.unit);
  if (arg.onFinish) arg.onFinish(arg.unit);
  UIManager::instance()->HideOverlay(object());
}

void LimitBreakConfirmOverlay::Show(const std::any& data) {
  BaseOverlayComponent::Show(data);
  arg = std::any_cast<Arguments>(data);
  const int owned = UserData::CreateInstance().GetItemNum(arg.current.item_id);
  const AssetBundleLoaderArguments picture = AssetBundleNameHelper::ToItemImage(arg.current.item_id);

  level->text = fmt::format("Lv {} → Lv {}", arg.current.level, arg.next.level);
  icon1->StartLoadAssetBundle(picture);
  icon2->StartLoadAssetBundle(picture);
  num1->text = fmt::format("x{}", arg.current.num);
  num2->text = fmt::format("x{}", owned);
  ok->interactable = owned >= arg.current.num;
}
