#pragma once

#include "engine/core/geometry.h"

// Where the screen lies in a window of some pixel size: as large as fits, in the middle, on whole pixels.
// Window pixels count from the top left.
class Letterbox final {
 public:
  explicit Letterbox(glm::ivec2 window_pixels) {
    const Vec2 window = glm::max(Vec2(window_pixels), Vec2(1.0f));
    _pixelsPerUnit = std::min(window.x / SCREEN_SIZE.x, window.y / SCREEN_SIZE.y);
    const Vec2 size = glm::round(SCREEN_SIZE * _pixelsPerUnit);
    _origin = glm::floor((window - size) * 0.5f) + Vec2(0, size.y);
  }

  float pixelsPerUnit() const { return _pixelsPerUnit; }
  Vec2 ToPixel(Vec2 screen_point) const { return _origin + screen_point * Vec2(1, -1) * _pixelsPerUnit; }
  Vec2 ToScreenPoint(Vec2 pixel) const { return (pixel - _origin) * Vec2(1, -1) / _pixelsPerUnit; }

 private:
  float _pixelsPerUnit;
  Vec2 _origin;
};
