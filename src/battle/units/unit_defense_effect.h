#pragma once

#include "app/base/sound_ids.h"
#include "battle/units/unit_life_component.h"
#include "engine/scene/template.h"

// The spark and the clang of a hit that met a unit's defence. A kind with no spark has no sound either.
class UnitDefenseEffect final : public Component {
 public:
  Template normalEffect;
  SEData normalSE = SEData::None;
  Template magickEffect;
  SEData magickEffectSE = SEData::None;

  void OnDefense(UnitLifeComponent::DamageType type, float damage);

  void Created() override;
};
