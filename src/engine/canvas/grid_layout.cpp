/*
 * Lays children out in equal cells, counted along a line and then line by line. CellsPerLine fixes
 * the line's length, from which ContentSize and PlaceChildren both work.
 */
#include "engine/canvas/grid_layout.h"

#include <algorithm>

Vec2 GridLayout::ContentSize() const {
  int count = 0;
  ForEachChild([&](const Transform&, float) { ++count; });
  // Without this an empty grid would measure minus one spacing.
  if (count == 0) return Vec2(0.0f);
  const int per_line = CellsPerLine();
  // Seven children at three to a line give 9 / 3 = 3 lines.
  const int filled = std::min(count, per_line), lines = (count + per_line - 1) / per_line;
  const Vec2 cells = rows > 0 ? Vec2(lines, filled) : Vec2(filled, lines);
  return cells * (cellSize + spacing) - spacing;
}

void GridLayout::SizeChildren() {
  ForEachChild([&](Transform& child, float) { child.set_size(cellSize); });
}

void GridLayout::PlaceChildren() {
  const Vec2 start = AlignedOffset(InnerSize() - ContentSize());
  const int per_line = CellsPerLine();
  int index = 0;
  ForEachChild([&](Transform& child, float) {
    const int place = index % per_line, line = index / per_line;
    const Vec2 cell = rows > 0 ? Vec2(line, place) : Vec2(place, line);
    Put(child, start + cell * (cellSize + spacing), cellSize);
    ++index;
  });
}

int GridLayout::CellsPerLine() const {
  if (rows > 0) return rows;
  if (columns > 0) return columns;
  // Keeps a cell that fits exactly from being lost to a rounding error in the width.
  constexpr float ROUNDING = 0.01f;
  const float pitch = std::max(1.0f, cellSize.x + spacing.x);
  return std::max(1, static_cast<int>((InnerSize().x + spacing.x + ROUNDING) / pitch));
}
