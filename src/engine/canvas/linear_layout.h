#pragma once

#include "engine/canvas/layout_group.h"

// Lines its children up along one axis. They keep their own sizes unless stretched or flexible.
class LinearLayout : public LayoutGroup {
 public:
  float spacing = 0;
  // Makes every child as high as the row, or as wide as the column.
  bool stretchAcross = false;

 protected:
  LinearLayout(int axis, float gap, Vec2 alignment);

 private:
  // The children's lengths and the gaps added up, and the greatest breadth.
  struct Totals {
    Vec2 size{0.0f};
    float flexibleLength = 0;
    float shares = 0;
  };

  Vec2 ContentSize() const override { return Total().size; }
  void SizeChildren() override;
  void PlaceChildren() override;
  Totals Total() const;

  int _along, _across;
};

// From left to right.
class RowLayout final : public LinearLayout {
 public:
  explicit RowLayout(float gap = 0, Vec2 alignment = anchor::LEFT) : LinearLayout(0, gap, alignment) {}
};

// From top to bottom.
class ColumnLayout final : public LinearLayout {
 public:
  explicit ColumnLayout(float gap = 0, Vec2 alignment = anchor::TOP) : LinearLayout(1, gap, alignment) {}
};
