/*
 * Places scene objects in their parents. Node adds a child and places it through Put; Row and
 * Column add a layout to such a child and return the child, not the layout.
 */
#include "scenes/theme/spot.h"

#include <utility>

#include "engine/canvas/linear_layout.h"

namespace theme {

void Put(SceneObject& object, const Spot& spot) {
  Transform& transform = object.transform();
  transform.SetAnchors(spot.anchorMin, spot.anchorMax);
  transform.set_pivot(spot.pivot);
  transform.set_anchoredPosition(spot.offset);
  // Where the anchors stand apart this adds to the span between them, so Fill's margins arrive
  // here as negative sums.
  transform.set_sizeDelta(spot.sizeDelta);
}

SceneObject& Node(SceneObject& parent, std::string name, const Spot& spot) {
  SceneObject& node = parent.AddChild(std::move(name));
  Put(node, spot);
  return node;
}

SceneObject& Row(SceneObject& parent, std::string name, const Spot& spot, float gap, Vec2 alignment) {
  return Node(parent, std::move(name), spot).Add<RowLayout>(gap, alignment).object();
}

SceneObject& Column(SceneObject& parent, std::string name, const Spot& spot, float gap, Vec2 alignment) {
  return Node(parent, std::move(name), spot).Add<ColumnLayout>(gap, alignment).object();
}

}  // namespace theme
