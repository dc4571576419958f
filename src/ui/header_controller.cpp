/*
 * Subscribes to the wallet and the reset count at creation and writes each new value to its label.
 * The legal notice runs beside this: a tap raises the loading cover, and a detached routine loads
 * the text, lowers the cover and shows the notice or an error.
 */
#include "ui/header_controller.h"

#include "data/assets/asset_bundle_loader.h"
#include "data/user_data.h"
#include "progression/reset_reward.h"
#include "ui/ui_manager.h"

void HeaderController::Created() {
  UserData& wallet = UserData::CreateInstance();
  wallet.onGoldChange.Subscribe(*this, &HeaderController::OnChangeGold);
  wallet.onDiamondChange.Subscribe(*this, &HeaderController::OnChangeDiamond);
  wallet.onRedDiamondChange.Subscribe(*this, &HeaderController::OnChangeRedDiamond);
  // The events tell only of later changes, so the present balances are written once here.
  UpdateGold(wallet.gold());
  UpdateDiamond(wallet.diamond());
  UpdateRedDiamond(wallet.redDiamond());
  ResetReward::onChangeResetCount().Subscribe(*this, &HeaderController::onChangeResetCount);
  onChangeResetCount(ResetReward::GetResetNum());
  if (tokushoButton) HideTokushoButton();
}

void HeaderController::ShowTitle(std::string text) {
  title->set_enabled(true);
  title->text = std::move(text);
}

void HeaderController::onChangeResetCount(int num) {
  // The count is hidden at 0 and comes back with the first reset.
  resetNum->SetVisible(num != 0);
  resetNum->UpdateValue(std::to_string(num));
}

void HeaderController::OnClickTokushoButton() {
  UIManager::instance()->ShowLoading();
  // Not on the header itself: the back key may lead to a page that hides it, and the cover must come down.
  RunDetached(*this, ShowLegalNotice());
}

Routine HeaderController::ShowLegalNotice() {
  const auto load = AssetBundleLoader::LoadAssetAsync<TextAsset>("tos", "tokusho");
  co_await load;
  UIManager& manager = *UIManager::instance();
  // Lowered before the result is looked at, so a failed load does not leave the cover up.
  manager.HideLoading();
  if (const TextAsset notice = load.asset()) {
    manager.ShowOverlay("License", DialogArguments{.text = *notice, .okText = "OK"});
  } else {
    manager.ShowErrorDialog();
  }
}
