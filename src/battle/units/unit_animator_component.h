#pragma once

#include "engine/scene/component.h"

class Animator;

// Finds the animator of a unit's figure, once, for the components that drive it.
class UnitAnimatorComponent final : public Component {
 public:
  // None when the template has none.
  Ref<Animator> anim;

  void Created() override;
};
