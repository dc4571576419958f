#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

class ParticleSystem;

// Ends an effect when the first of its particle systems has stopped, or when its clip says so: by the action
// that its renter has set, or else by removing it.
class AnimationLifeTimeController final : public Component {
 public:
  std::function<void()> onFinishAnimation;

  // An animation event. The animator sits on a child of the effect, so it is the parent that is removed.
  void FinishAnimation();

  void Created() override;
  void Frame() override;
  void AnimationEvent(std::string_view name) override;

 private:
  void Finish(SceneObject& effect);

  std::vector<Ref<ParticleSystem>> particle;
};
