/*
 * Presses the battle's own buttons from two repeating timers, one for cards and one for skills.
 * The timers keep running while auto play is off or the battle is over; each tick asks `acting()`
 * first, so the switch takes effect at the next tick.
 */
#include "battle/player_auto_play.h"

#include "app/base/option_store.h"
#include "battle/base_camp_level_up_component.h"
#include "battle/battlefield.h"
#include "battle/card_manager.h"
#include "battle/coin_data.h"
#include "battle/skills/skill_animation_view.h"
#include "engine/canvas/image.h"
#include "engine/routines/streams.h"
#include "progression/upgradable_parameter_model.h"

namespace {

constexpr float CARD_INTERVAL = 0.25f;
constexpr float SKILL_DELAY = 2.5f, SKILL_INTERVAL = 1;

// Among equals, the one in the lowest slot.
Ref<CardButton> CheapestCard() {
  Ref<CardButton> best;
  for (const Ref<CardButton>& card : CardManager::instance()->hands) {
    // Empty slots are skipped, and the strict comparison keeps the earlier of two equal costs. The
    // choice goes by the cost before any discount.
    if (card && (!best || card->cost() < best->cost())) best = card;
  }
  return best;
}

}  // namespace

bool PlayerAutoPlay::EnableUseAutoPlay() {
  return UpgradableParameterModel::instance().HasUnlocked(UpgradeID::UNLOCK_AUTO_PLAY);
}

void PlayerAutoPlay::ToggleAutoPlay(bool on) {
  autoPlay = on;
  buttonImage->overrideSprite = on ? nullptr : offSprite;
}

void PlayerAutoPlay::OnClickAutoPlay() {
  ToggleAutoPlay(!autoPlay);
  OptionStore::SetBool(PREF_KEY, autoPlay);
}

void PlayerAutoPlay::Created() {
  const bool unlocked = EnableUseAutoPlay();
  buttonImage->object().SetActive(unlocked);
  ToggleAutoPlay(unlocked && OptionStore::GetBool(PREF_KEY, false));
  // Without the upgrade no timer is set up at all, and the stored choice is left as it was.
  if (!unlocked) return;
  Every(*this, CARD_INTERVAL, [this] { PlayCard(); });
  After(*this, SKILL_DELAY, [this] { Every(*this, SKILL_INTERVAL, [this] { UseSkill(); }); });
}

bool PlayerAutoPlay::acting() const { return autoPlay && !Battlefield::instance()->hasFinish; }

void PlayerAutoPlay::PlayCard() {
  if (!acting()) return;
  const Ref<CardButton> best = CheapestCard();
  if (!best) return;
  const CoinData& coins = *Battlefield::instance()->coin;
  if (coins.coin.value() >= best->costIncludeDownCost()) {
    best->onClick();
  } else if (coins.maxCoin < 2 * best->cost() && baseCamp->EnableLevelUp()) {
    baseCamp->LevelUp();
  }
}

void PlayerAutoPlay::UseSkill() {
  if (!acting() || SkillAnimationView::instance()->isShow) return;
  for (const Ref<Button>& button : skillButtonParent->GetAllInChildren<Button>()) {
    // One skill for each tick, and none while a banner is up.
    if (button->interactable) return button->onClick();
  }
}
