#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace theme {

// Every margin is a multiple of this.
inline constexpr float GRID = 8;
// What the header and the footer cover of a menu page.
inline constexpr float HEADER_HEIGHT = 64;
inline constexpr float FOOTER_HEIGHT = 88;

// Where a piece goes in its parent: a transform's anchors, pivot, anchored position and size-delta.
struct Spot {
  Vec2 anchorMin, anchorMax, pivot, offset, sizeDelta;
};

// The piece's `point` (an `anchor::`) on the same point of the parent, moved by `offset`, y up.
constexpr Spot At(Vec2 point, Vec2 offset, Vec2 size) { return {point, point, point, offset, size}; }

// In the middle of the parent, or wherever the parent's layout puts it.
constexpr Spot Sized(Vec2 size) { return At(anchor::CENTER, Vec2(0.0f), size); }

// The whole parent, less the margins.
constexpr Spot Fill(Insets m = {}) {
  return {anchor::BOTTOM_LEFT, anchor::TOP_RIGHT, anchor::CENTER,
          Vec2((m.left - m.right) / 2, (m.bottom - m.top) / 2), Vec2(-m.left - m.right, -m.top - m.bottom)};
}

// A band of the parent's width less `sides` on each, `distance` inside its top or bottom edge.
constexpr Spot TopBand(float distance, float height, float sides = 0) {
  return {anchor::TOP_LEFT, anchor::TOP_RIGHT, anchor::TOP, Vec2(0, -distance), Vec2(-2 * sides, height)};
}
constexpr Spot BottomBand(float distance, float height, float sides = 0) {
  return {anchor::BOTTOM_LEFT, anchor::BOTTOM_RIGHT, anchor::BOTTOM, Vec2(0, distance),
          Vec2(-2 * sides, height)};
}

// What a menu page has between header and footer, less one margin all round.
inline constexpr Spot PAGE_AREA = Fill({2 * GRID, HEADER_HEIGHT + GRID, 2 * GRID, FOOTER_HEIGHT + GRID});

void Put(SceneObject& object, const Spot& spot);
// A child that shows nothing by itself.
SceneObject& Node(SceneObject& parent, std::string name, const Spot& spot = Fill());
// Children that line themselves up. `alignment` says where they sit in the room they leave.
SceneObject& Row(SceneObject& parent, std::string name, const Spot& spot, float gap = 2 * GRID,
                 Vec2 alignment = anchor::CENTER);
SceneObject& Column(SceneObject& parent, std::string name, const Spot& spot, float gap = 2 * GRID,
                    Vec2 alignment = anchor::CENTER);

}  // namespace theme
