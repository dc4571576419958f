#pragma once

#include "engine/canvas/layout.h"

// Keeps its object as large as the layout group on it needs, or else its foremost graphic. It grows about its
// pivot.
class SizeToContent final : public Layout {
 public:
  enum class Fit { Width, Height, Both };

  Fit fit;
  Vec2 minSize{0.0f};

  explicit SizeToContent(Fit sides = Fit::Height) : fit(sides) {}

 private:
  void FitSelf() override;
  void FitAxis(int axis);
};
