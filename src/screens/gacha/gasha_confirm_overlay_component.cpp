/*
 * Compares the balance with the cost, and on OK hides itself and then runs the purchase it was
 * given.
 */
#include "screens/gacha/gasha_confirm_overlay_component.h"

#include <fmt/format.h>

#include <utility>

#include "ui/ui_manager.h"

void GashaConfirmOverlayComponent::Show(const std::any& data) {
  BaseOverlayComponent::Show(data);
  const auto& arg = std::any_cast<const Arguments&>(data);
  const bool affordable = arg.now >= arg.cost;
  message->text = affordable ? fmt::format("ガシャを行いますか？\ncost: {}\n所持: {}", arg.cost, arg.now)
                             : fmt::format("ダイヤが不足しています。\n現在: {}\n費用: {}", arg.now, arg.cost);
  okButton->interactable = affordable;
  // Too small a balance leaves no purchase to run.
  onClose = affordable ? arg.onClose : nullptr;
}

void GashaConfirmOverlayComponent::OnClickOK() {
  if (closing()) return;
  UIManager::instance()->HideOverlay(object());
  // Emptied before the call, so the purchase runs once at most.
  if (const auto purchase = std::exchange(onClose, nullptr)) purchase();
}
