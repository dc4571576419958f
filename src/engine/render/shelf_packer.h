#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

// Shares out a rectangle in rows of pieces of about one height. A row is used again once all its pieces are
// back, which suits pictures: those that arrive together tend to leave together.
class ShelfPacker final {
 public:
  explicit ShelfPacker(glm::ivec2 size) : _size(size) {}

  // The top left corner of a free place; none when there is no room.
  std::optional<glm::ivec2> Take(glm::ivec2 size);
  void GiveBack(glm::ivec2 corner);
  bool empty() const { return _shelves.empty(); }
  // The height still free for new rows.
  int roomBelow() const { return _size.y - (empty() ? 0 : _shelves.back().top + _shelves.back().height); }

 private:
  struct Shelf {
    int top, height;
    int filled = 0;
    int pieces = 0;
  };

  glm::ivec2 _size;
  std::vector<Shelf> _shelves;
};
