/*
 * Takes the pointer from the screen back into an object's own space.
 */
#include "engine/canvas/pointer.h"

#include "engine/canvas/canvas.h"

Vec2 PointerEvent::PointIn(const SceneObject& object) const {
  return Canvas::ToScreen(object).Inverse()(position);
}
