#pragma once

#include "engine/canvas/scroll_view.h"

// Shows each arrow of a horizontal list while there is a good deal more on its side. `position` is the list's
// normalised one.
inline void ShowScrollHints(const ScrollView& list, Vec2 position, SceneObject& left, SceneObject& right) {
  const bool scrolls = list.range().x > 0;
  left.SetActive(scrolls && position.x > 0.1f);
  right.SetActive(scrolls && position.x < 0.9f);
}
