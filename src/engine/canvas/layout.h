#pragma once

#include "engine/scene/scene_object.h"

// A component that sizes or places rectangles late in every frame. Nothing is marked dirty, so fields and
// children may be changed freely; a frame in which nothing changed only reads a few numbers for each child.
class Layout : public Component {
 public:
  // Lays out everything that is active at once, for code that cannot wait for the end of the frame.
  static void UpdateAll();
  // The frame loop's call: the same, and then the scroll views answer to the new sizes.
  static void FinishFrame();

  void Enabled() override;

 protected:
  // The passes, in order. Room is handed down the tree, sizes come back up it, and then children are placed.
  virtual void SizeChildren() {}
  virtual void FitSelf() {}
  virtual void PlaceChildren() {}
  // The one step that may call the game's code. True when it did.
  virtual bool Settle() { return false; }

 private:
  static void Refresh();

  int _depth = 0;
  bool _listed = false;
};
