/*
 * Ties a collider's switching on and off to its entry in the physics world; `_proxy` is null while
 * it is off.
 */
#include "engine/physics/collider.h"

#include <utility>

#include "engine/physics/physics_world.h"

bool Collider::OverlapPoint(Vec2 world_point) const {
  return _proxy != nullptr && PhysicsWorld::current().Covers(*_proxy, world_point);
}

void Collider::Enabled() { _proxy = &PhysicsWorld::current().Add(*this); }

void Collider::Disabled() {
  if (_proxy != nullptr) PhysicsWorld::current().Remove(*std::exchange(_proxy, nullptr));
}
