/*
 * Sets the object's sizeDelta, width before height, to the preferred size of its layout group or
 * else of a graphic, but not below minSize.
 */
#include "engine/canvas/size_to_content.h"

#include <algorithm>

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout_group.h"
#include "engine/canvas/running.h"

void SizeToContent::FitSelf() {
  // The width first: the height of a text or a grid follows from it.
  if (fit != Fit::Height) FitAxis(0);
  if (fit != Fit::Width) FitAxis(1);
}

void SizeToContent::FitAxis(int axis) {
  Vec2 wanted = transform().size();
  if (const LayoutGroup* group = Running<LayoutGroup>(object())) {
    wanted = group->PreferredSize();
  } else {
    // Each graphic overwrites the one before, so the last running one counts; with none the
    // present size stays.
    ForEachRunning<Graphic>(object(), [&](Graphic& graphic) { wanted = graphic.PreferredSize(); });
  }
  const Vec2 parent = object().parent() ? object().parent()->transform().size() : Vec2(0.0f);
  const Vec2 spanned = parent * (transform().anchorMax() - transform().anchorMin());
  Vec2 delta = transform().sizeDelta();
  // The delta comes on top of what the anchors span: 300 wanted over a span of 200 gives 100.
  delta[axis] = std::max(wanted[axis], minSize[axis]) - spanned[axis];
  transform().set_sizeDelta(delta);
}
