/*
 * Lays pieces from left to right on rows stacked downwards. A row's width is freed only as a
 * whole, when its count of pieces falls to zero.
 */
#include "engine/render/shelf_packer.h"

#include <algorithm>

std::optional<glm::ivec2> ShelfPacker::Take(glm::ivec2 size) {
  constexpr int HEIGHT_STEP = 8;
  // Heights go up in steps of 8: a piece 33 high opens a row of 40, or joins one of 33 to 53 (40 *
  // 4 / 3).
  const int height = std::min((size.y + HEIGHT_STEP - 1) / HEIGHT_STEP * HEIGHT_STEP, _size.y);
  auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& s) {
    return s.height >= size.y && s.height <= height * 4 / 3 && s.filled + size.x <= _size.x;
  });
  if (shelf == _shelves.end()) {
    const int top = empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (size.x > _size.x || size.y > height || top + height > _size.y) return {};
    shelf = _shelves.insert(shelf, {top, height});
  }
  const glm::ivec2 corner(shelf->filled, shelf->top);
  shelf->filled += size.x;
  ++shelf->pieces;
  return corner;
}

void ShelfPacker::GiveBack(glm::ivec2 corner) {
  Shelf& shelf = *std::ranges::find(_shelves, corner.y, &Shelf::top);
  // A row emptied between others keeps its top and height, because the rows below it stay put.
  if (--shelf.pieces == 0) shelf.filled = 0;
  while (!empty() && _shelves.back().pieces == 0) _shelves.pop_back();
}
