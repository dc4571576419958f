#pragma once

#include <optional>

#include "engine/canvas/image.h"

// A bobbing arrow that shows a new player where to tap, until the first quest is won.
class TutorialArrow final : public Component {
 public:
  Ref<Image> arrow;

  void SetEnable(bool enable);

  void Created() override { SetEnable(true); }

 private:
  // Where the bob starts, so that restarting it midway does not walk the arrow down the screen.
  std::optional<Vec2> _rest;
};
