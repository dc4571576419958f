#pragma once

#include "engine/scene/component.h"

// Shows a mark for as long as the reward of any goal is waiting to be taken.
class AchievementBadge final : public Component {
 public:
  Ref<SceneObject> badge;

  void Created() override;
};
