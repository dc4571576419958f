#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/render/picture.h"

inline constexpr Rect SCREEN_RECT{Vec2(0.0f), SCREEN_SIZE};
inline constexpr Rect WHOLE_PICTURE{Vec2(0.0f), Vec2(1.0f)};

struct Vertex {
  Vec2 position{0.0f};
  // (0, 0) is the picture's bottom left and (1, 1) its top right. Pictures do not repeat beyond that.
  Vec2 uv{0.0f};
  Color color;

  bool operator==(const Vertex&) const = default;
};

// Two triangles, with the corners in the order 0, 1, 2, 2, 3, 0: clockwise from the top left.
using Quad = std::array<Vertex, 6>;

Quad MakeQuad(const Affine& place, const Rect& rect, Color color, const Rect& uv = WHOLE_PICTURE);

enum class Blend { Normal, Additive };

// One frame as coloured, textured triangles in screen points, back to front. It knows nothing of the graphics
// driver, and keeps its storage from frame to frame, so a steady frame allocates nothing.
class DrawList final {
 public:
  // The triangles of one call.
  struct Shape {
    Sprite picture;
    Blend blend;
    Rect clip;
    // Of what shows: the triangles' bounds inside the clip.
    Rect bounds;
    std::size_t first, count;

    bool operator==(const Shape&) const = default;
  };

  // Empties the list for a frame that will be shown with this many pixels to a screen unit.
  void Begin(float pixels_per_unit, Color background = colors::BLACK);

  // With no picture the triangles are of plain colour. What is transparent or wholly clipped is dropped.
  void AddTriangles(const Sprite& picture, std::span<const Vertex> vertices, Blend blend = Blend::Normal);
  // The `uv` part of the picture over `rect`, which `to_screen` then places.
  void AddQuad(const Sprite& picture, const Affine& to_screen, const Rect& rect, Color color,
               const Rect& uv = WHOLE_PICTURE, Blend blend = Blend::Normal);

  // What is added shows only inside this rectangle. Whoever narrows it puts the old one back.
  const Rect& clip() const { return _clip; }
  void set_clip(const Rect& clip) { _clip = clip.Intersect(SCREEN_RECT); }

  float pixelsPerUnit() const { return _pixelsPerUnit; }
  Color background() const { return _background; }
  const std::vector<Shape>& shapes() const { return _shapes; }
  std::span<const Vertex> VerticesOf(const Shape& shape) const {
    return std::span(_vertices).subspan(shape.first, shape.count);
  }

  // Where this frame may look other than `before`: none when they are equal, the whole screen when their
  // scale or background differ. Outside it every pixel is drawn by the same shapes in the same order.
  Rect ChangedArea(const DrawList& before) const;

  bool operator==(const DrawList&) const = default;

 private:
  float _pixelsPerUnit = 1;
  Color _background = colors::BLACK;
  Rect _clip = SCREEN_RECT;
  std::vector<Shape> _shapes;
  std::vector<Vertex> _vertices;
};
