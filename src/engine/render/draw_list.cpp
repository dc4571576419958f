/*
 * Gathers a frame's triangles in one vertex array, with one shape for each call that shows
 * something, and compares two frames to find where they may differ. A shape keeps the clip of its
 * moment and its visible bounds, which `ChangedArea` later joins.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <optional>

Quad MakeQuad(const Affine& place, const Rect& rect, Color color, const Rect& uv) {
  const auto corner = [&](float x, float y) { return Vertex{place(rect.At({x, y})), uv.At({x, y}), color}; };
  const Vertex top_left = corner(0, 1), bottom_right = corner(1, 0);
  return {top_left, corner(1, 1), bottom_right, bottom_right, corner(0, 0), top_left};
}

void DrawList::Begin(float pixels_per_unit, Color background) {
  _pixelsPerUnit = pixels_per_unit;
  _background = background;
  _clip = SCREEN_RECT;
  _shapes.clear();
  _vertices.clear();
}

void DrawList::AddTriangles(const Sprite& picture, std::span<const Vertex> vertices, Blend blend) {
  // Drops an incomplete last triangle: 8 vertices count as 6.
  vertices = vertices.first(vertices.size() / 3 * 3);
  if (vertices.empty()) return;
  Rect bounds{vertices[0].position, vertices[0].position};
  bool visible = false;
  for (const Vertex& vertex : vertices) {
    // An infinity or NaN in either coordinate carries into the sum, and discards the whole call.
    if (!std::isfinite(vertex.position.x + vertex.position.y)) return;
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    // One vertex with some opacity is enough, since colour is blended across a triangle.
    visible |= vertex.color.a > 0;
  }
  const Rect shown = bounds.Intersect(_clip);
  if (!visible || shown.empty()) return;
  // The size before the insertion is this shape's first index, which stays valid when `_vertices`
  // grows.
  _shapes.push_back({picture, blend, _clip, shown, _vertices.size(), vertices.size()});
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::AddQuad(const Sprite& picture, const Affine& to_screen, const Rect& rect, Color color,
                       const Rect& uv, Blend blend) {
  AddTriangles(picture, MakeQuad(to_screen, rect, color, uv), blend);
}

Rect DrawList::ChangedArea(const DrawList& before) const {
  if (_pixelsPerUnit != before._pixelsPerUnit || _background != before._background) return SCREEN_RECT;
  const auto same = [&](const Shape& now, const Shape& then) {
    // `first` is left out, because it shifts when an earlier shape gains or loses vertices.
    return now.picture == then.picture && now.blend == then.blend && now.clip == then.clip &&
           std::ranges::equal(VerticesOf(now), before.VerticesOf(then));
  };
  // The frames share a run of shapes at the start and one at the end; what lies between is what changed.
  const std::span<const Shape> now(_shapes), then(before._shapes);
  std::size_t start = 0, end = 0;
  while (start < std::min(now.size(), then.size()) && same(now[start], then[start])) ++start;
  // Less `start`, so that the two runs cannot overlap: going from two equal shapes to three,
  // `start` is 2, `end` stays 0 and the third counts as changed.
  while (end < std::min(now.size(), then.size()) - start &&
         same(now[now.size() - 1 - end], then[then.size() - 1 - end])) {
    ++end;
  }
  std::optional<Rect> area;
  // The old shapes count too, since the place they left looks different now.
  for (const auto changed :
       {now.subspan(start, now.size() - start - end), then.subspan(start, then.size() - start - end)}) {
    for (const Shape& shape : changed) {
      area = area ? Rect{glm::min(area->min, shape.bounds.min), glm::max(area->max, shape.bounds.max)}
                  : shape.bounds;
    }
  }
  return area.value_or(Rect{});
}
