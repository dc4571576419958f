/*
 * Advances a body by one fixed step, velocity before position; force is cleared even while
 * kinematic, so none piles up.
 */
#include "engine/physics/rigid_body.h"

#include <utility>

#include "engine/scene/transform.h"

void RigidBody::PhysicsStep() {
  const Vec2 force = std::exchange(_force, Vec2(0.0f));
  if (kinematic) return;
  velocity += (force / mass + GRAVITY * gravityScale) * Clock::PHYSICS_STEP;
  transform().set_position(transform().position() + velocity * Clock::PHYSICS_STEP);
}
