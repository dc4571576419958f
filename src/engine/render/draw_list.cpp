#include "engine/render/draw_list.h"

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
  vertices = vertices.first(vertices.size() / 3 * 3);
  if (vertices.empty()) return;
  Rect bounds{vertices[0].position, vertices[0].position};
  bool visible = false;
  for (const Vertex& vertex : vertices) {
    if (!std::isfinite(vertex.position.x + vertex.position.y)) return;
    bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    visible |= vertex.color.a > 0;
  }
  if (!visible || bounds.Intersect(_clip).empty()) return;
  _shapes.push_back({picture, blend, _clip, _vertices.size(), vertices.size()});
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::AddQuad(const Sprite& picture, const Affine& to_screen, const Rect& rect, Color color,
                       const Rect& uv, Blend blend) {
  AddTriangles(picture, MakeQuad(to_screen, rect, color, uv), blend);
}
