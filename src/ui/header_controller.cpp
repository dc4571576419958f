#include "ui/header_controller.h"

#include <cstdint>

#include "data/assets/asset_bundle_loader.h"
#include "data/user_data.h"
#include "progression/reset_reward.h"
#include "ui/ui_manager.h"

namespace {

// The wallet tells of a change before it stores it, so only the value that comes with the event is right.
void Follow(Event<std::int64_t, std::int64_t>& changes, std::int64_t balance, HeaderValueView& view) {
  view.UpdateValue(std::to_string(balance));
  changes.Subscribe(view, [&view](std::int64_t, std::int64_t now) { view.UpdateValue(std::to_string(now)); });
}

}  // namespace

void HeaderController::Created() {
  UserData& wallet = UserData::CreateInstance();
  Follow(wallet.onGoldChange, wallet.gold(), *gold);
  Follow(wallet.onDiamondChange, wallet.diamond(), *diamond);
  Follow(wallet.onRedDiamondChange, wallet.redDiamond(), *redDiamond);
  ResetReward::onChangeResetCount().Subscribe(*this, &HeaderController::onChangeResetCount);
  onChangeResetCount(ResetReward::GetResetNum());
  if (tokushoButton) HideTokushoButton();
}

void HeaderController::ShowTitle(std::string text) {
  title->set_enabled(true);
  title->text = std::move(text);
}

void HeaderController::onChangeResetCount(int num) {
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
  manager.HideLoading();
  if (const TextAsset notice = load.asset()) {
    manager.ShowOverlay("License", DialogArguments{.text = *notice, .okText = "OK"});
  } else {
    manager.ShowErrorDialog();
  }
}
