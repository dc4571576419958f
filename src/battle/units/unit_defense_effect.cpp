/*
 * Subscribes to the unit's defence event at creation and answers each one with a spark at the
 * unit's position and a sound on the defence channel, both picked by damage type.
 */
#include "battle/units/unit_defense_effect.h"

#include "app/base/sound_manager.h"
#include "battle/battlefield.h"
#include "battle/units/unit_base_controller.h"
#include "battle/units/unit_sound_channels.h"

void UnitDefenseEffect::OnDefense(UnitLifeComponent::DamageType type, float /*damage*/) {
  const bool physical = type == UnitLifeComponent::DamageType::Normal;
  const Template& spark = physical ? normalEffect : magickEffect;
  if (!spark) return;
  Battlefield::instance()->ShowEffect(spark, transform().position());
  SoundManager::instance()->PlaySE(physical ? normalSE : magickEffectSE, sound_channel::DEFENSE);
}

void UnitDefenseEffect::Created() {
  // An object without a `UnitBaseController` is left unsubscribed.
  if (const auto ubc = object().Get<UnitBaseController>()) {
    ubc->onDefense.Subscribe(*this, &UnitDefenseEffect::OnDefense);
  }
}
