#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

// Shows a picture in the world, following its object's transform.
class SpriteRenderer final : public Drawable {
 public:
  Sprite sprite;
  // The point of the picture that lies on the object's origin, (0, 0) bottom left to (1, 1) top right.
  Vec2 pivot{0.5f};
  // How many of the picture's units make one world unit.
  float unitsPerWorldUnit = 100;
  Color color;
  Blend blend = Blend::Normal;
  // Mirror the picture about the pivot.
  bool flipX = false;
  bool flipY = false;

  // The upright rectangle around the picture in the world.
  Rect worldBounds() const;

  void Draw(DrawList& list, const Affine& world_to_screen) override;

 private:
  Rect PictureRect() const;
  Affine PictureToWorld() const;
};
