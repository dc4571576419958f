#pragma once

#include "engine/canvas/layout.h"

// Tells the layout group on the parent how to treat this child.
class LayoutElement final : public Component {
 public:
  // The group leaves the child alone and keeps no room for it.
  bool ignored = false;
  // Above 0, in a row or column: the child's share of the length that the other children leave over.
  float flexible = 0;
};

// Places the children that are switched on, in order, inside its object's rectangle. It takes over their
// anchors and positions and leaves their pivots, scales and rotations alone.
class LayoutGroup : public Layout {
 public:
  Insets padding;
  // Where the children sit in the room that they do not fill.
  Vec2 childAlignment = anchor::TOP_LEFT;

  // The size that would just hold the children and the padding.
  Vec2 PreferredSize() const { return ContentSize() + PaddingSize(); }

 protected:
  virtual Vec2 ContentSize() const = 0;

  Vec2 InnerSize() const { return transform().size() - PaddingSize(); }
  // How far right and down a thing starts that is `spare` smaller than its room.
  Vec2 AlignedOffset(Vec2 spare) const { return spare * Vec2(childAlignment.x, 1 - childAlignment.y); }
  // `offset` goes right and down from the padding's top left corner to the child's.
  void Put(Transform& child, Vec2 offset, Vec2 size) const;

  // Calls `visit` with each child's transform and flexible share.
  template <class Visit>
  void ForEachChild(Visit&& visit) const {
    for (SceneObject& child : object().children()) {
      if (!child.activeSelf()) continue;
      const Ref<LayoutElement> element = child.Get<LayoutElement>();
      if (!element || !element->ignored) visit(child.transform(), element ? element->flexible : 0.0f);
    }
  }

 private:
  Vec2 PaddingSize() const { return {padding.left + padding.right, padding.top + padding.bottom}; }
};
