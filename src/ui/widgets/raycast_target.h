#pragma once

#include "engine/canvas/graphic.h"

// A graphic that draws nothing and still takes touches.
class RaycastTarget final : public Graphic {
 public:
  void FillMesh(std::vector<Vertex>& /*mesh*/) const override {}
};
