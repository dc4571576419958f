#pragma once

#include "engine/core/geometry.h"

// A zoom about a point: the argument of the battle camera's scale event.
struct Scaling {
  Vec2 Center{0.0f};
  float Scale = 1;
};
