#pragma once

#include <algorithm>

#include "battle/units/unit_attack_model_event_receiver.h"
#include "engine/scene/component.h"

class UnitBaseController;

// The life and defences of a unit or a base camp, and the damage formula. It starts full. In the first frame
// that finds it empty it raises the unit's death and removes itself, so no later hit reaches the dead.
class UnitLifeComponent final : public Component, public IUnitAttackModelEventReceiver {
 public:
  enum class DamageType { Normal, Magick };

  // Either may be negative, which adds to the damage.
  float defense = 0;
  float magicDefense = 0;
  float maxLife = 0;

  // Falls below 0 after a blow that is larger than needed.
  float life() const { return _life; }
  void set_life(float value) { _life = std::min(value, maxLife); }

  float GetLife() const override { return std::max(_life, 0.0f); }
  void OnChangeLife(float attack, float magicAttack, std::span<const SpecialUnitAttackData> data) override;
  Vec2 position() const override;
  bool isActive() const override { return isActiveAndEnabled(); }

  void Started() override;
  void Frame() override;

 private:
  float SpecialFactor(std::span<const SpecialUnitAttackData> data) const;
  void Heal(float attack, float special);
  float Damage(DamageType type, float attack, float special) const;

  float _life = 0;
  Ref<UnitBaseController> ubc;
};

inline bool IsLiving(const Ref<UnitLifeComponent>& life) { return life && life->GetLife() > 0; }
