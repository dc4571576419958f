#pragma once

#include <cstdint>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

class DrawList;

// A component that shows something while it is active and enabled. Canvases, sprites and particles all sort
// by this one order, so a unit can stand in front of a menu.
class Drawable : public Component {
 public:
  // A higher order is drawn later, so in front. Among equals the younger is in front.
  int sortingOrder = 0;

  // Fills the list with the whole frame, as the main camera sees it.
  static void DrawAll(DrawList& list, float pixels_per_unit);

  // The drawing order, which is also the reverse of the order in which touches are offered.
  bool DrawnBefore(const Drawable& other) const {
    return sortingOrder != other.sortingOrder ? sortingOrder < other.sortingOrder : _birth < other._birth;
  }

  // Must change nothing that the game can see: most frames of a headless run are never drawn.
  virtual void Draw(DrawList& list, const Affine& world_to_screen) = 0;

 protected:
  Drawable();

 private:
  std::uint64_t _birth;
};
