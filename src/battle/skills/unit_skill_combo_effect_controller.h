#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

// Has a unit of the player's wear the chain's glitter for as long as the chain is on.
class UnitSkillComboEffectController final : public Component {
 public:
  Vec2 startPos{0.0f, 2.0f};

  void Created() override;

 private:
  void FollowChain(bool on);

  Ref<SceneObject> particle;
};
