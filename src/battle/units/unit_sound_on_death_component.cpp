/*
 * Plays the configured sound on the voice channel when the unit's death event fires.
 */
#include "battle/units/unit_sound_on_death_component.h"

#include "app/base/sound_manager.h"
#include "battle/units/unit_base_controller.h"
#include "battle/units/unit_sound_channels.h"
#include "engine/scene/scene_object.h"

void UnitSoundOnDeathComponent::OnDeath() { SoundManager::instance()->PlaySE(se, sound_channel::VOICE); }

void UnitSoundOnDeathComponent::Created() {
  // Not checked for null, so the object must already have its `UnitBaseController`.
  object().Get<UnitBaseController>()->onDeath.Subscribe(*this, &UnitSoundOnDeathComponent::OnDeath);
}
