/*
 * Declares the component that plays one chosen sound at a unit's death.
 */
#pragma once

#include "app/base/sound_ids.h"
#include "engine/scene/component.h"

// A unit's last cry.
class UnitSoundOnDeathComponent final : public Component {
 public:
  SEData se = SEData::None;

  void OnDeath();

  void Created() override;
};
