#include "engine/canvas/linear_layout.h"

#include <algorithm>
#include <utility>

namespace {

// A pinned child's size is its size-delta: exact, and it needs no refresh of the transform.
Vec2 SizeOf(const Transform& child) {
  return child.anchorMin() == child.anchorMax() ? child.sizeDelta() : child.size();
}

}  // namespace

LinearLayout::LinearLayout(int axis, float gap, Vec2 alignment)
    : spacing(gap), _along(axis), _across(1 - axis) {
  childAlignment = alignment;
}

void LinearLayout::SizeChildren() {
  const Totals totals = Total();
  if (!stretchAcross && totals.shares == 0) return;
  const Vec2 room = InnerSize();
  const float spare = std::max(0.0f, room[_along] - (totals.size[_along] - totals.flexibleLength));
  ForEachChild([&](Transform& child, float share) {
    Vec2 size = SizeOf(child);
    if (stretchAcross) size[_across] = room[_across];
    // Whole units, so that rounding cannot make a length flicker from frame to frame.
    if (share > 0) size[_along] = std::round(spare * share / totals.shares);
    child.set_size(size);
  });
}

void LinearLayout::PlaceChildren() {
  SizeChildren();  // Again, now that the children that fit their content have done so.
  const Vec2 room = InnerSize();
  float next = AlignedOffset(room - ContentSize())[_along];
  ForEachChild([&](Transform& child, float /*share*/) {
    const Vec2 size = SizeOf(child);
    Vec2 offset = AlignedOffset(room - size);
    offset[_along] = std::exchange(next, next + size[_along] + spacing);
    Put(child, offset, size);
  });
}

LinearLayout::Totals LinearLayout::Total() const {
  Totals totals;
  float gap = 0;
  ForEachChild([&](const Transform& child, float share) {
    const Vec2 size = SizeOf(child);
    totals.size[_along] += std::exchange(gap, spacing) + size[_along];
    totals.size[_across] = std::max(totals.size[_across], size[_across]);
    if (share <= 0) return;
    totals.flexibleLength += size[_along];
    totals.shares += share;
  });
  return totals;
}
