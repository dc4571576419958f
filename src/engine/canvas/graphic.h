#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"

// Something that a canvas shows in its object's rectangle while it is active and enabled. A subclass fills
// its own mesh; left as it is, that is a rectangle of plain colour.
class Graphic : public Component {
 public:
  Color color;
  // Whether touches stop at the rectangle, however transparent the graphic is.
  bool touchTarget = true;

  // The size that would just hold what it shows, given its present width.
  virtual Vec2 PreferredSize() { return transform().size(); }
  // Appends triangles in the object's own space.
  virtual void FillMesh(std::vector<Vertex>& mesh) const;

  // The canvas's call to draw.
  void Show(DrawList& list, const Affine& to_screen, float opacity);

 protected:
  virtual void Draw(DrawList& list, const Affine& to_screen, Color tint);
  void DrawMesh(DrawList& list, const Affine& to_screen, Color tint, const Sprite& picture,
                Blend blend) const;

  // The picture that a control's state puts in place of the graphic's own, or none.
  const Sprite& stateSprite() const { return _stateSprite; }

 private:
  friend class Selectable;

  Color _stateTint;
  Sprite _stateSprite;
};
