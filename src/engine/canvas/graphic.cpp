/*
 * Turns a graphic into screen triangles. Show folds the state's tint and the canvas's opacity into
 * one tint, the virtual Draw picks picture and blend, and DrawMesh has FillMesh build the
 * vertices, then moves and tints them.
 */
#include "engine/canvas/graphic.h"

#include "engine/core/run.h"

namespace {

// One buffer serves every graphic in turn, so drawing allocates nothing.
struct Scratch {
  std::vector<Vertex> mesh;
};

const RunLocal<Scratch> scratch;

}  // namespace

void Graphic::FillMesh(std::vector<Vertex>& mesh) const {
  const Quad quad = MakeQuad({}, transform().rect(), color);
  mesh.insert(mesh.end(), quad.begin(), quad.end());
}

void Graphic::Show(DrawList& list, const Affine& to_screen, float opacity) {
  const Color tint = _stateTint.WithAlpha(_stateTint.a * opacity);
  // The vertices carry the graphic's own colour already, so this product is the alpha that would
  // reach the screen.
  if (tint.a * color.a > 0) Draw(list, to_screen, tint);
}

void Graphic::Draw(DrawList& list, const Affine& to_screen, Color tint) {
  DrawMesh(list, to_screen, tint, nullptr, Blend::Normal);
}

void Graphic::DrawMesh(DrawList& list, const Affine& to_screen, Color tint, const Sprite& picture,
                       Blend blend) const {
  std::vector<Vertex>& mesh = scratch->mesh;
  // FillMesh only appends, so the previous graphic's vertices must go first; clearing keeps the
  // capacity.
  mesh.clear();
  FillMesh(mesh);
  if (mesh.empty()) return;
  for (Vertex& vertex : mesh) {
    vertex.position = to_screen(vertex.position);
    vertex.color = vertex.color * tint;
  }
  list.AddTriangles(picture, mesh, blend);
}
