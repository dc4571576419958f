/*
 * Turns a drop of toughness below zero into a timed knock-back: the setter starts the routine,
 * which refills the meter and holds `IsKnockBack` up for the wait, while `PhysicsStep` shifts the
 * unit.
 */
#include "battle/units/unit_toughness_component.h"

#include "battle/units/unit_animator_component.h"
#include "battle/units/unit_move_controller.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

void UnitToughnessComponent::set_toughness(float value) {
  _toughnes = value;
  if (value < 0 && enabled()) StartRoutine(OnKnockBack());
}

void UnitToughnessComponent::Created() {
  _toughnes = _maxToughness;
  umc = object().Get<UnitMoveController>();
}

void UnitToughnessComponent::PhysicsStep() {
  if (!IsKnockBack || !umc) return;
  // The distance is covered per second: a value of -2 held for 0.5 seconds moves the unit 1
  // backwards.
  transform().set_position(transform().position() + umc->forward() * knockBackDistance * Clock::deltaTime());
}

Routine UnitToughnessComponent::OnKnockBack() {
  // Not through the setter: a negative maximum would start one knock-back inside another for ever.
  _toughnes = _maxToughness;
  if (const auto anim = object().Get<UnitAnimatorComponent>()->anim) anim->SetTrigger("hit");
  IsKnockBack = true;
  co_await Seconds(knockbackTime);
  IsKnockBack = false;
}
