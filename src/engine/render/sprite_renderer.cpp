/*
 * Draws the picture as a quad in two steps: a rectangle in the picture's units with the pivot at
 * (0, 0), then a map that scales, mirrors and follows the object.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/scene/transform.h"

Rect SpriteRenderer::worldBounds() const { return PictureToWorld().Bounds(PictureRect()); }

void SpriteRenderer::Draw(DrawList& list, const Affine& world_to_screen) {
  if (sprite)
    list.AddQuad(sprite, world_to_screen * PictureToWorld(), PictureRect(), color, WHOLE_PICTURE, blend);
}

Rect SpriteRenderer::PictureRect() const {
  const Vec2 size = sprite ? sprite->size() : Vec2(0.0f);
  // A picture of 200 by 100 with pivot (0.5, 0) reaches from (-100, 0) to (100, 100).
  return {-pivot * size, (1.0f - pivot) * size};
}

Affine SpriteRenderer::PictureToWorld() const {
  const Vec2 mirror(flipX ? -1 : 1, flipY ? -1 : 1);
  return transform().localToWorld() * Affine::From(Vec2(0.0f), 0, mirror / unitsPerWorldUnit);
}
