/*
 * Searches the object's children at creation, so that other components can read `anim` in their
 * `Started`.
 */
#include "battle/units/unit_animator_component.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

void UnitAnimatorComponent::Created() { anim = object().GetInChildren<Animator>(); }
