#pragma once

#include "engine/canvas/pointer.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

// Limits where a button on a world canvas can be touched to the collider on its object.
class ButtonHitFilter final : public Component, public IHitFilter {
 public:
  bool IsRaycastLocationValid(Vec2 screen_point, const Camera& camera) override {
    return object().Get<Collider>()->OverlapPoint(camera.ScreenToWorldPoint(screen_point));
  }
};
