#pragma once

#include <utility>

#include "engine/canvas/graphic.h"

// A picture over its object's rectangle, multiplied by the colour; with no picture, the plain colour.
class Image final : public Graphic {
 public:
  // Which part shows while `fillAmount` is below 1: from the left, from the bottom, or clockwise from the
  // top.
  enum class Fill { Horizontal, Vertical, Radial };

  Sprite sprite;
  // Shown in place of `sprite` unless it is none.
  Sprite overrideSprite;
  // Whether the picture's border, if it has one, keeps its size while the middle stretches.
  bool sliced = true;
  // Shrinks one side, towards the pivot, so that the picture keeps its shape.
  bool preserveAspect = false;
  Fill fill = Fill::Horizontal;
  float fillAmount = 1;
  // Fills from the right, from the top, or counter-clockwise.
  bool fillReversed = false;
  Blend blend = Blend::Normal;

  explicit Image(Sprite picture = nullptr, Color tint = colors::WHITE) : sprite(std::move(picture)) {
    color = tint;
  }
  explicit Image(Color plain) { color = plain; }

  // Gives the object the picture's own size. With no picture nothing changes.
  void SetNativeSize() { transform().set_size(PreferredSize()); }

  Vec2 PreferredSize() override;
  void FillMesh(std::vector<Vertex>& mesh) const override;

 private:
  void Draw(DrawList& list, const Affine& to_screen, Color tint) override;

  const Sprite& ownSprite() const { return overrideSprite ? overrideSprite : sprite; }
  const Sprite& shownSprite() const { return stateSprite() ? stateSprite() : ownSprite(); }
  Rect PictureRect() const;
  void AddSlices(std::vector<Vertex>& mesh, const Rect& rect, const Rect& crop) const;
  void AddSector(std::vector<Vertex>& mesh, const Rect& rect, float turns) const;
};
