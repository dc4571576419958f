/*
 * Keeps each run's switched-on cameras in the order they came on, and derives the mapping from
 * world to screen.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/core/run.h"
#include "engine/scene/transform.h"

namespace {

struct Cameras {
  std::vector<Ref<Camera>> on;
  Camera standIn;
};

RunLocal<Cameras> cameras;

}  // namespace

Camera& Camera::main() { return cameras->on.empty() ? cameras->standIn : *cameras->on.front(); }

Affine Camera::worldToScreen() const {
  const Vec2 center = this == &cameras->standIn ? Vec2(0.0f) : transform().position();
  // At size 6, 12 world units fill the screen's height.
  const float scale = SCREEN_SIZE.y / (2 * orthographicSize);
  return Affine::From(SCREEN_SIZE * 0.5f - center * scale, 0, Vec2(scale));
}

void Camera::Enabled() { cameras->on.emplace_back(this); }

void Camera::Disabled() { std::erase(cameras->on, Ref(this)); }
