#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

// Makes the colliders on and below its object one body, whose contacts this object hears. Unless it is
// kinematic it also flies, under gravity and forces; triggers never push, so nothing else acts on it.
class RigidBody final : public Component {
 public:
  static constexpr Vec2 GRAVITY{0.0f, -9.81f};

  bool kinematic = false;
  float mass = 1;
  float gravityScale = 1;
  Vec2 velocity{0.0f};

  // Acts during the next physics step only.
  void AddForce(Vec2 force) { _force += force; }

  void PhysicsStep() override;

 private:
  Vec2 _force{0.0f};
};
