#pragma once

#include "battle/units/unit_attack_model_event_receiver.h"
#include "engine/scene/template.h"

// One way of fighting: which of the bodies in a unit's range are its targets, and how a hit reaches them.
class IUnitAttackController {
 public:
  virtual ~IUnitAttackController() = default;

  // Called for every body in range in every physics step, so it must be cheap.
  virtual void SetTargetIfNeeded(SceneObject& targetCandidate) = 0;
  virtual void removeTargetIfNeeded(SceneObject& leaving) = 0;
  virtual bool EnableAttack() const = 0;
  // The numbers already include the attacker's skills.
  virtual void Attack(float attack, float magickAttack, float dicreaseToughness,
                      std::span<const SpecialUnitAttackData> specialAttackData) = 0;
  // Whether an attack that starts now has something to hit.
  virtual bool HasTarget() const { return EnableAttack(); }
};

// Lands a hit and shows its effect there. False when the object cannot be hit.
bool Strike(SceneObject& target, float attack, float magicAttack, std::span<const SpecialUnitAttackData> data,
            const Template& effect);

inline float Distance(const SceneObject& a, const SceneObject& b) {
  return glm::distance(a.transform().position(), b.transform().position());
}

inline float LaneX(const SceneObject& object) { return object.transform().position().x; }
