/*
 * Shows an owned unit's stats, each with what the equipment adds. `OnPreShow` prepares the unit,
 * then `Show` keeps the arguments and draws. The stats are loaded again on each draw, but the
 * level comes from `arg`, so `Resume` has to refresh it before redrawing.
 */
#include "screens/cards/card_detail_controller.h"

#include <cmath>

#include "app/base/number_text.h"
#include "battle/skills/unit_parameter_skill_controller.h"
#include "engine/core/saturate.h"
#include "progression/cards/player_card_data_model.h"

namespace {

// Speeds lie between about 1 and 3, too close together to compare as whole numbers.
constexpr float AGILITY_SCALE = 10;

}  // namespace

void CardDetailController::OnPreShow(const std::any& data) {
  Prepare(std::any_cast<const CardDetailDataArguments&>(data).mstUnit);
}

void CardDetailController::Show(const std::any& data) {
  arg = std::any_cast<CardDetailDataArguments>(data);
  cardView->Show(arg.mstUnit);
  UpdateView();
}

void CardDetailController::Resume() {
  arg.level = PlayerCardDataModel::LoadMstUnitLevelParameter(arg.mstUnit.unit_id).value().level;
  UpdateView();
}

void CardDetailController::Hide() {
  if (arg.equipments) arg.equipments->Destroy();
  UnitDetailOverlay::Hide();
}

void CardDetailController::UpdateView() {
  const MstUnitLevelParameter p = PlayerCardDataModel::LoadMstUnitLevelParameter(arg.mstUnit.unit_id).value();
  // Scaled before the bonus is worked out, so that both numbers are on the same scale: an agility
  // of 1.5 is shown as 15.
  const float agility = p.agility * AGILITY_SCALE;
  DrawProfile(arg.mstUnit, arg.level);
  // A healer's attack is negative.
  DrawStat("UnitAttack", std::abs(p.attack), BonusOf(p.attack, ParameterType::Attack));
  DrawStat("UnitMAttack", std::abs(p.magic_attack), BonusOf(p.magic_attack, ParameterType::MagicAttack));
  DrawStat("UnitLife", static_cast<float>(p.life), 0);
  DrawStat("UnitAgility", agility, BonusOf(agility, ParameterType::Speed));
  DrawStat("UnitDefense", p.defense, BonusOf(p.defense, ParameterType::Defense));
  DrawStat("UnitMDef", p.magic_defense, BonusOf(p.magic_defense, ParameterType::MagicDefense));
}

void CardDetailController::DrawStat(std::string_view row, float value, float bonus) {
  // The fraction is cut off, not rounded: 12.9 shows as 12. A zero gets a colour of its own, while
  // a bonus of zero leaves its text empty.
  const int whole = TruncateToInt32(value);
  StatText(row, "Value").text = whole != 0 ? std::to_string(whole) : "<color=#91A2F7>0</color>";
  StatText(row, "Bonus").text = bonus != 0 ? FormatNumber(bonus, "##.##") : "";
}

float CardDetailController::BonusOf(float value, ParameterType type) const {
  if (!arg.equipments) return 0;
  const auto skills = arg.equipments->GetAll<UnitParameterSkillController>();
  // If equipment turns 12.5 into 14.2, the bonus is 14 - 12.5 = 1.5. Without the comparison below,
  // an untouched 12.5 would give 12 - 12.5 = -0.5.
  const float equipped =
      UnitParameterCalcurator::GetParameterValue(cardView->traits(), skills, type, false).Apply(value);
  // Cutting the fraction off a stat that nothing has changed would show as a loss.
  return equipped != value ? std::trunc(equipped) - value : 0;
}
