#include "screens/unit_growth/unit_level_up_confirm_overlay_component.h"

#include <fmt/format.h>

#include "data/user_data.h"
#include "progression/cards/player_card_data_model.h"
#include "services/veltra_analytics.h"
#include "ui/ui_manager.h"

void UnitLevelUpConfirmOverlayComponent::Show(const std::any& data) {
  BaseOverlayComponent::Show(data);
  arg = std::any_cast<Arguments>(data);
  const std::int64_t gold = UserData::CreateInstance().gold();
  const std::int64_t cost = arg.next.cost;
  message->text =
      Offer(*okButton, 1, cost)
          ? fmt::format("Lv{}へレベルアップしますか？\n費用: {}\n所持: {}", arg.next.level, cost, gold)
          : fmt::format("Goldが不足しています。\n現在: {}\n費用: {}", gold, cost);
  OfferBatch(fivelLevelUp, 5);
  OfferBatch(tenLevelUp, 10);
}

void UnitLevelUpConfirmOverlayComponent::OfferBatch(const BatchLevelUpView& view, int levels) {
  view.levelUpLabel->text = fmt::format("{}レベルアップ", levels);
  if (!PlayerCardDataModel::EnableBatchLevelUp(levels, arg.next.unit_id)) {
    view.levelUpButton->interactable = false;
    view.levelUpText->text = "費用";
    return;
  }
  const std::int64_t cost = PlayerCardDataModel::CalculateBatchLevelUpCost(levels, arg.next.unit_id);
  view.levelUpText->text = fmt::format("費用 {}GOLD", cost);
  if (Offer(*view.levelUpButton, levels, cost)) {
    view.levelUpLabel->text += fmt::format("(Lv{}→{})", arg.currentLevel, arg.currentLevel + levels);
  }
}

bool UnitLevelUpConfirmOverlayComponent::Offer(Button& button, int levels, std::int64_t cost) {
  button.onClick.Unsubscribe(*this);
  button.onClick.Subscribe(*this, [this, levels, cost] { LevelUp(levels, cost); });
  button.interactable = UserData::CreateInstance().gold() >= cost;
  return button.interactable;
}

void UnitLevelUpConfirmOverlayComponent::LevelUp(int levels, std::int64_t cost) {
  UIManager& stack = *UIManager::instance();
  const int level = arg.currentLevel + levels;
  // The event carries the balances as they stood when the level was bought.
  const UserData& wallet = UserData::CreateInstance();
  const std::int64_t gold = wallet.gold(), diamond = wallet.diamond();
  if (!PlayerCardDataModel::BuyLevelUp(level, arg.next.unit_id, cost)) {
    stack.ShowErrorDialog();
    return;
  }
  VeltraAnalytics::instance()->SendUnitLevelUpEvent(arg.next.unit_id, level, gold, diamond);
  stack.HideOverlay(object());
  if (arg.onLevelup) arg.onLevelup();
}
