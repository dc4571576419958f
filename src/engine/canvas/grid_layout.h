#pragma once

#include <glm/vec2.hpp>

#include "engine/canvas/layout_group.h"

// Gives its children cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
 public:
  Vec2 cellSize;
  Vec2 spacing;
  // With 0, as many as fit the width.
  int columns;
  // Above 0 the grid has this many rows instead, and fills column by column: for a list that scrolls
  // sideways.
  int rows = 0;

  explicit GridLayout(Vec2 cell = Vec2(100.0f), Vec2 gap = Vec2(0.0f), int column_count = 0)
      : cellSize(cell), spacing(gap), columns(column_count) {}

 private:
  Vec2 ContentSize() const override;
  void SizeChildren() override;
  void PlaceChildren() override;

  // The cells of a full row, or of a full column when the rows are fixed.
  int CellsPerLine() const;
};
