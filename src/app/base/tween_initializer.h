#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/scene_object.h"

// Gives tweens their default easing before any screen animates, and keeps its object for the run.
class TweenInitializer final : public Component {
 public:
  void Started() override {
    tween::SetDefaultEase(Ease::OutQuad);
    object().SurviveSceneLoads();
  }
};
