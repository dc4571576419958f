#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

struct ColliderProxy;

// A trigger area that follows its object's transform, mirrored or not. It pushes nothing. While it touches a
// collider whose layer meets its own, the components on its object, and on the ancestor that holds its
// `RigidBody`, hear of it. Colliders of one body do not touch one another.
class Collider : public Component {
 public:
  // Of the centre, in the object's own space.
  Vec2 offset{0.0f};

  // False while the collider is switched off.
  bool OverlapPoint(Vec2 world_point) const;

  void Enabled() final;
  // Ends its contacts inside this call, while both objects can still be named.
  void Disabled() final;

 protected:
  struct Outline {
    bool round;
    Vec2 size;
  };

 private:
  friend class PhysicsWorld;

  virtual Outline outline() const = 0;

  ColliderProxy* _proxy = nullptr;
};

// A disc. Under an uneven scale it stays round and takes the larger factor.
class CircleCollider final : public Collider {
 public:
  float radius = 0.5f;

 private:
  Outline outline() const override { return {true, Vec2(radius * 2)}; }
};

class BoxCollider final : public Collider {
 public:
  Vec2 size{1.0f};

 private:
  Outline outline() const override { return {false, size}; }
};
