/*
 * Adds income to the coins each frame and totals the cost reductions that CardView subtracts. The
 * total is rebuilt from both lists on every notification, so nothing has to be undone when an
 * entry leaves.
 */
#include "battle/coin_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/skills/coin_skill_controller.h"
#include "battle/skills/skill_manager.h"
#include "engine/canvas/text.h"
#include "engine/core/saturate.h"

void CoinData::UpdateDownCost() {
  const auto manager = SkillManager::instance();
  float sum = 0;
  for (const SkillList* list : {&manager->skills, &manager->equipments}) {
    for (const auto& skill : *list) {
      if (CoinSkillController::IsCostDown(*skill)) sum += skill->value;
    }
  }
  // Truncated once, after the sum: two values of 0.5 take 1 off a cost, not 0.
  downCost.set_value(TruncateToInt32(sum));
}

void CoinData::Created() {
  const auto manager = SkillManager::instance();
  for (SkillList* list : {&manager->skills, &manager->equipments}) {
    list->FollowCount(*this, [this](int) { UpdateDownCost(); });
  }
}

void CoinData::Started() {
  if (coinText) coin.Subscribe(*this, Bind(*this, &CoinData::ShowCoins));
}

void CoinData::Frame() {
  const float income = getCoinDelta + manaCoinDelta + skillCoinDelta;
  // The cap is applied after the scale. An income of 50 at scale 2 adds 2 coins in a frame of 0.02
  // seconds.
  coin.set_value(std::min(coin.value() + income * Clock::deltaTime() * coinScale, maxCoin));
}

void CoinData::ShowCoins(float coins) {
  coinText->text = fmt::format("{}/{}", TruncateToInt32(coins), TruncateToInt32(maxCoin));
}
