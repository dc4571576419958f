/*
 * Builds the mesh for a picture that may be sliced, cropped or partly filled. PictureRect settles
 * where the picture lies; a full or straight fill then goes to AddSlices as a crop of that
 * rectangle, and a partial radial fill to AddSector. Colours here are the graphic's own, as
 * DrawMesh applies the tint later.
 */
#include "engine/canvas/image.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The four lines that cut a rectangle into nine, each way.
using Cuts = std::array<Vec2, 4>;

Rect Cell(const Cuts& cuts, int column, int row) {
  return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

}  // namespace

// The state's sprite is left out, so a control's preferred size does not change as it is pressed.
Vec2 Image::PreferredSize() { return ownSprite() ? ownSprite()->size() : transform().size(); }

void Image::FillMesh(std::vector<Vertex>& mesh) const {
  const Rect rect = PictureRect();
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (rect.empty() || !(amount > 0)) return;
  // A full radial fill comes this way too, and so keeps its sliced borders.
  if (amount == 1) return AddSlices(mesh, rect, rect);
  if (fill == Fill::Radial) return AddSector(mesh, rect, amount);

  const int axis = fill == Fill::Horizontal ? 0 : 1;
  Rect crop = rect;
  if (fillReversed) {
    crop.min[axis] = rect.max[axis] - rect.size()[axis] * amount;
  } else {
    crop.max[axis] = rect.min[axis] + rect.size()[axis] * amount;
  }
  AddSlices(mesh, rect, crop);
}

void Image::Draw(DrawList& list, const Affine& to_screen, Color tint) {
  DrawMesh(list, to_screen, tint, shownSprite(), blend);
}

Rect Image::PictureRect() const {
  const Rect& rect = transform().rect();
  if (!preserveAspect || !shownSprite()) return rect;
  // A 100 by 50 picture in a 200 by 200 rectangle has room for (2, 4), so it doubles to 200 by
  // 100. A pivot of 0.5 then leaves 50 below it and 50 above.
  const Vec2 room = rect.size() / shownSprite()->size();
  const Vec2 size = shownSprite()->size() * std::min(room.x, room.y);
  const Vec2 min = rect.min + (rect.size() - size) * transform().pivot();
  return {min, min + size};
}

void Image::AddSlices(std::vector<Vertex>& mesh, const Rect& rect, const Rect& crop) const {
  const Sprite& picture = shownSprite();
  const Insets border = sliced && picture ? picture->border() : Insets{};
  const Vec2 low(border.left, border.bottom), high(border.right, border.top);
  const Vec2 picture_size = picture ? picture->size() : Vec2(1.0f);

  // Where the borders would overlap they all shrink alike, so that round corners stay round.
  float shrink = 1;
  // Borders of 30 and 30 in a width of 40 shrink by 2/3 to 20 each. An axis without borders is
  // passed over, which also avoids dividing by zero.
  for (const int axis : {0, 1}) {
    if ((low + high)[axis] > 0) shrink = std::min(shrink, rect.size()[axis] / (low + high)[axis]);
  }
  const Cuts places{rect.min, rect.min + low * shrink, rect.max - high * shrink, rect.max};
  const Cuts uvs{Vec2(0.0f), low / picture_size, 1.0f - high / picture_size, Vec2(1.0f)};

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell = Cell(places, column, row), uv = Cell(uvs, column, row);
      const Rect shown = cell.Intersect(crop);
      // Without borders the outer cells have no extent and only the middle one is drawn. Skipping
      // them also keeps their zero size out of the division below.
      if (shown.empty()) continue;
      // The texture is cut by the same fractions as the cell, so a partial fill hides part of the
      // picture and does not squeeze it.
      const Rect shown_uv{uv.At((shown.min - cell.min) / cell.size()),
                          uv.At((shown.max - cell.min) / cell.size())};
      const Quad quad = MakeQuad({}, shown, color, shown_uv);
      mesh.insert(mesh.end(), quad.begin(), quad.end());
    }
  }
}

void Image::AddSector(std::vector<Vertex>& mesh, const Rect& rect, float turns) const {
  const auto vertex = [&](Vec2 uv) { return Vertex{rect.At(uv), uv, color}; };
  const auto on_edge = [&](float turn) {
    const float angle = Radians(fillReversed ? -360 * turn : 360 * turn);
    const Vec2 ray(std::sin(angle), std::cos(angle));
    // Dividing by the longer component pushes the ray out to the square's edge: an eighth of a
    // turn gives (1, 1), the top right corner.
    return vertex(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
  };
  // No eighth of a turn goes round a corner, so each is one triangle.
  for (float from = 0; from < turns; from += 0.125f) {
    // A fill of 0.3 makes three triangles, the last from 0.25 to 0.3.
    mesh.insert(mesh.end(), {vertex(Vec2(0.5f)), on_edge(from), on_edge(std::min(from + 0.125f, turns))});
  }
}
