#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

// An upright orthographic view of the world, centred on its object. Screen points are canvas units, and
// viewport points run from (0, 0) at the bottom left of the view to (1, 1) at its top right.
class Camera final : public Component {
 public:
  // Half the height of the view, in world units.
  float orthographicSize = 6;
  Color backgroundColor = colors::BLACK;

  // The camera that has been on the longest. While none is on, a stand-in at the origin that has no object.
  static Camera& main();

  Affine worldToScreen() const;
  Vec2 WorldToScreenPoint(Vec2 world) const { return worldToScreen()(world); }
  Vec2 ScreenToWorldPoint(Vec2 screen) const { return worldToScreen().Inverse()(screen); }
  Vec2 WorldToViewportPoint(Vec2 world) const { return WorldToScreenPoint(world) / SCREEN_SIZE; }
  Vec2 ViewportToWorldPoint(Vec2 viewport) const { return ScreenToWorldPoint(viewport * SCREEN_SIZE); }

  void Enabled() override;
  void Disabled() override;
};
