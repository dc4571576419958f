/*
 * Redraws the gauges, the clock and the deck count from the battle's state at the end of each
 * frame, keeping no copy of its own, until the battle has finished and it retires.
 */
#include "battle/battle_hud.h"

#include "app/base/game_utils.h"
#include "battle/base_camp_level_up_component.h"
#include "battle/battlefield.h"
#include "battle/card_manager.h"
#include "battle/coin_data.h"
#include "battle/time_control.h"
#include "battle/units/unit_life_component.h"
#include "engine/animation/tween.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"

namespace {

constexpr float FADE_SECONDS = 0.4f;

// 30 of 120 fills a quarter. A full value of zero gives an empty gauge instead of a division by
// zero.
void Fill(Slider& gauge, float value, float full) { gauge.set_value(full > 0 ? value / full : 0); }

void Show(const BattleHud::BaseGauge& base) {
  if (!base.life) return base.bar->set_value(0);
  Fill(*base.bar, base.life->GetLife(), base.life->maxLife);
}

}  // namespace

void BattleHud::LateFrame() {
  const Battlefield& battle = *Battlefield::instance();
  Show(playerBase);
  Show(enemyBase);
  Fill(*coinGauge, battle.coin->coin.value(), battle.coin->maxCoin);
  clock->text = GameUtils::toTimeFormat(TimeControl::Instance()->totalTime.value());
  if (cardsLeft) cardsLeft->text = std::to_string(CardManager::instance()->deck.size());
  topLevelMark->SetActive(!baseCamp->hasNextLevel());
  // Comes last, so that the final values are drawn before the updates end.
  if (battle.hasFinish) Retire();
}

void BattleHud::Retire() {
  controls->takesTouches = false;
  // Runs on real time, so that a slowed or halted battle clock does not hold up the fade.
  tween::Fade(*controls, 0, FADE_SECONDS).In(TimeBase::Real);
  set_enabled(false);
}
