/*
 * Draws the cost on a card and keeps its colour current. UpdateView picks the digit for the
 * discounted cost and ends in ShowColor, which tints it. Cards in a battle also redraw when the
 * discount changes and recolour when the coins do.
 */
#include "battle/card_view.h"

#include <algorithm>
#include <array>

#include "battle/battlefield.h"
#include "battle/coin_data.h"
#include "battle/skills/coin_skill_controller.h"
#include "battle/skills/skill_manager.h"
#include "engine/canvas/image.h"

namespace {

constexpr float DIMMED = 0.75f;

}  // namespace

void CardView::SetData(int num, int rarity) {
  this->num = num;
  this->rarity = rarity;
  UpdateView();
}

void CardView::UpdateView() {
  cost->sprite = font.GetSprite(shownCost());
  cost->SetNativeSize();
  ShowColor();
}

Color CardView::GetColor() const {
  if (downCost != 0 && isSkillDownCost) return skillFontColor;
  // Rarity 1 is entry 0. The clamp gives rarity 0, the value before SetData, the first colour, and
  // 6 the last.
  return colors[std::clamp<int>(rarity - 1, 0, colors.size() - 1)];
}

void CardView::Created() {
  if (!inGame) return;
  Battlefield::instance()->coin->downCost.Subscribe(*this, [this](int value) {
    downCost = value;
    // Only the skills are searched, so a discount that comes from equipment alone lowers the digit
    // but leaves the rarity's colour.
    isSkillDownCost = std::ranges::any_of(SkillManager::instance()->skills, [](const auto& skill) {
      return CoinSkillController::IsCostDown(*skill);
    });
    UpdateView();
  });
}

void CardView::Started() {
  if (inGame) Battlefield::instance()->coin->coin.Subscribe(*this, [this](float) { ShowColor(); });
}

// The dimming goes at the same coin as the card's button becomes pressable.
void CardView::ShowColor() {
  const bool wanting = inGame && Battlefield::instance()->coin->coin.value() < shownCost();
  cost->color = wanting ? GetColor() * DIMMED : GetColor();
}

// A cost of 3 with a discount of 5 shows 0, not -2.
int CardView::shownCost() const { return std::max(0, num - downCost); }
