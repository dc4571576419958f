/*
 * Turns an offset that runs right and down into the anchored position of a child's pivot.
 */
#include "engine/canvas/layout_group.h"

void LayoutGroup::Put(Transform& child, Vec2 offset, Vec2 size) const {
  // Without padding, a 100 by 40 child at (10, 20) with a centred pivot gets the position (60,
  // -40).
  const Vec2 pivot =
      Vec2(padding.left, padding.top) + offset + size * Vec2(child.pivot().x, 1 - child.pivot().y);
  child.SetAnchors(anchor::TOP_LEFT, anchor::TOP_LEFT);
  child.set_sizeDelta(size);
  child.set_anchoredPosition({pivot.x, -pivot.y});
}
