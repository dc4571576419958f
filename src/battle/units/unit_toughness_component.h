#pragma once

#include "engine/scene/component.h"

class UnitMoveController;

// A unit's stagger meter. Melee hits wear it down; below zero the unit is pushed back for half a second and
// the meter refills.
class UnitToughnessComponent final : public Component {
 public:
  static constexpr float knockbackTime = 0.5f;

  // Despite its name a speed: units a second along the walking direction.
  float knockBackDistance = -2;
  bool IsKnockBack = false;

  float toughness() const { return _toughnes; }
  void set_toughness(float value);
  float maxToughness() const { return _maxToughness; }
  // Also fills the meter.
  void set_maxToughness(float value) { _toughnes = _maxToughness = value; }

  void Created() override;
  void PhysicsStep() override;

 private:
  Routine OnKnockBack();

  float _toughnes = 0;
  float _maxToughness = 0;
  Ref<UnitMoveController> umc;
};
