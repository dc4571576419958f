/*
 * Watches the particle systems gathered at creation and listens for the clip's event; both ways
 * meet in Finish, which runs the action if one is set and otherwise destroys the object it was
 * given.
 */
#include "battle/animation_life_time_controller.h"

#include <algorithm>

#include "engine/animation/particle_system.h"
#include "engine/scene/scene_object.h"

void AnimationLifeTimeController::FinishAnimation() {
  const Ref<SceneObject> parent = object().parent();
  Finish(parent ? *parent : object());
}

void AnimationLifeTimeController::Created() { particle = object().GetAllInChildren<ParticleSystem>(); }

void AnimationLifeTimeController::Frame() {
  // An empty list passes this test, so an effect without particle systems is not ended here, only
  // by its event.
  if (!std::ranges::all_of(particle, [](const auto& system) { return system->isPlaying(); }))
    Finish(object());
}

void AnimationLifeTimeController::AnimationEvent(std::string_view name) {
  if (name == "FinishAnimation") FinishAnimation();
}

void AnimationLifeTimeController::Finish(SceneObject& effect) {
  if (onFinishAnimation) {
    onFinishAnimation();
  } else {
    effect.Destroy();
  }
}
