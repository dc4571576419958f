#pragma once

#include <span>
#include <string_view>

#include "engine/physics/collider.h"

// What the game asks of the physics as a whole.
class Physics final {
 public:
  // Colliders touch only when their layers were declared to meet, before they came near each other.
  static void LetLayersMeet(std::string_view a, std::string_view b);

  // The nearest collider on one of `layers` along the ray, which may start inside it; none when there is
  // none.
  static Ref<Collider> Raycast(Vec2 origin, Vec2 direction, float length,
                               std::span<const std::string_view> layers);

  // The frame loop's: brings the colliders to their transforms and reports the contacts.
  static void Step();
};
