/*
 * Forwards to the physics world of the current run, turning a ray into its two end points first.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

void Physics::LetLayersMeet(std::string_view a, std::string_view b) {
  PhysicsWorld::current().LetLayersMeet(a, b);
}

Ref<Collider> Physics::Raycast(Vec2 origin, Vec2 direction, float length,
                               std::span<const std::string_view> layers) {
  // Normalising a zero vector would give NaN; without a direction only the origin is probed.
  const Vec2 reach = direction != Vec2(0.0f) ? glm::normalize(direction) * length : Vec2(0.0f);
  return PhysicsWorld::current().Raycast(origin, origin + reach, layers);
}

void Physics::Step() { PhysicsWorld::current().Step(); }
