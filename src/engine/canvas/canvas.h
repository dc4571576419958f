#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/scene_object.h"

// The root of a tree of graphics and controls, which it draws parents first and siblings in order.
//
// A screen canvas makes its object cover the screen, with the origin at the bottom left, so that world points
// below it are screen points. A world canvas stands wherever its object does and is seen through the main
// camera. A canvas inside another keeps its place, its space and the opacity of the groups above it, but is
// drawn and touched at its own order, and escapes their clipping.
class Canvas final : public Drawable {
 public:
  enum class Space { Screen, World };

  explicit Canvas(int order = 0, Space space = Space::Screen);

  // From an object's own space to screen points, whether it is on a canvas or in the world.
  static Affine ToScreen(const SceneObject& object);
  static Rect ScreenRect(const SceneObject& object);
  // What the screen's edges and the clipping above an object leave of its rectangle.
  static Rect VisibleRect(const SceneObject& object);
  // The opacity that the groups on and above an object give it; 0 when no canvas shows it.
  static float Opacity(const SceneObject& object);
  // The foremost object of all canvases that is a touch target at a screen point, or none.
  static Ref<SceneObject> HitTest(Vec2 point);

  void Created() override;
  void Enabled() override;
  void Disabled() override;
  void Draw(DrawList& list, const Affine& world_to_screen) override;

 private:
  // The outermost canvas on or above an object.
  static const Canvas* RootOf(const SceneObject& object);

  Affine SpaceToScreen() const;
  Ref<SceneObject> Hit(Vec2 point) const;

  Space _space;
};
