#include "screens/unit_growth/unit_level_up_detail_overlay_component.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/saturate.h"
#include "progression/cards/limit_break_model.h"
#include "progression/cards/player_card_data_model.h"
#include "screens/unit_growth/limit_break_confirm_overlay.h"
#include "screens/unit_growth/unit_level_up_confirm_overlay_component.h"
#include "ui/ui_manager.h"

namespace {

struct Stat {
  const char* row;
  float value;
};

// A healer's attack is negative.
std::array<Stat, 6> StatsOf(const MstUnitLevelParameter& level) {
  return {{{"UnitAttack", std::abs(level.attack)},
           {"UnitMAttack", std::abs(level.magic_attack)},
           {"UnitLife", static_cast<float>(level.life)},
           {"UnitAgility", level.agility},
           {"UnitDefense", level.defense},
           {"UnitMDef", level.magic_defense}}};
}

}  // namespace

void UnitLevelUpDetailOverlayComponent::OnClickLevelUp() {
  StopLevelUpEffect();
  UIManager::instance()->ShowOverlay(
      "UnitLevelUpConfirm",
      UnitLevelUpConfirmOverlayComponent::Arguments{
          .next = arg.next.value(),
          .currentLevel = arg.current.level,
          .onLevelup = Bind(*this, &UnitLevelUpDetailOverlayComponent::ShowLevelUpEffect)});
}

void UnitLevelUpDetailOverlayComponent::OnClickLimitBreak() {
  StopLevelUpEffect();
  UIManager::instance()->ShowOverlay(
      "LimitBreakConfirm", LimitBreakConfirmOverlay::Arguments{
                               .current = *arg.unit.GetCurrentLimitBreakLevel(),
                               .next = *LimitBreakModel::GetNextLimitBreakLevel(arg.unit),
                               .unit = arg.unit,
                               .onFinish = Bind(*this, &UnitLevelUpDetailOverlayComponent::KeepUnit)});
}

void UnitLevelUpDetailOverlayComponent::OnPreShow(const std::any& data) {
  Prepare(std::any_cast<const Argument&>(data).unit.GetMstUnit());
}

void UnitLevelUpDetailOverlayComponent::Show(const std::any& data) {
  arg = std::any_cast<Argument>(data);
  cardView->Show(arg.unit.GetMstUnit());
  UpdateView();
}

void UnitLevelUpDetailOverlayComponent::Resume() {
  const int id = arg.unit.unit_id;
  arg.current = PlayerCardDataModel::LoadMstUnitLevelParameter(id).value();
  arg.next = PlayerCardDataModel::LoadMstUnitLevelParameter(arg.current.level + 1, id);
  arg.unit.unit_level = arg.current.level;
  UpdateView();
}

void UnitLevelUpDetailOverlayComponent::Hide() {
  UnitDetailOverlay::Hide();
  if (const auto onClose = std::exchange(arg.onClose, {})) onClose();
}

// A gain of less than 1 is marked too, although both numbers then read the same.
std::string UnitLevelUpDetailOverlayComponent::ToValueString(float now, float next) {
  const int from = TruncateToInt32(now);
  const int to = TruncateToInt32(next);
  return now == next ? fmt::format("{} > {}", from, to)
                     : fmt::format("{} > <color=#FFFF00>{}</color>", from, to);
}

void UnitLevelUpDetailOverlayComponent::UpdateView() {
  StopLevelUpEffect();
  DrawProfile(arg.unit.GetMstUnit(), arg.current.level);

  const bool mustBreak = arg.unit.NeedLimitBreak();
  const bool canGrow = !mustBreak && arg.next && arg.next->level <= arg.unit.GetMaxLevelWithLimit();
  limitBreakButton->interactable = mustBreak;
  levelUp->interactable = canGrow;
  levelUpText->text = canGrow ? fmt::format("費用 {}GOLD", arg.next->cost) : "費用";
  DrawStats(canGrow);
}

void UnitLevelUpDetailOverlayComponent::DrawStats(bool withNext) {
  const auto now = StatsOf(arg.current);
  const auto next = StatsOf(arg.next.value_or(arg.current));
  for (std::size_t i = 0; i < now.size(); ++i) {
    StatText(now[i].row, "Value").text = withNext ? ToValueString(now[i].value, next[i].value)
                                                  : std::to_string(TruncateToInt32(std::abs(now[i].value)));
  }
}

void UnitLevelUpDetailOverlayComponent::ShowLevelUpEffect() {
  levelUpAnimation->object().SetActive(true);
  levelUpAnimation->SetTrigger("LevelUp");
  cardView->Cheer();
}
