#pragma once

#include "engine/scene/component.h"

class Scene;

// While one is active and enabled, no control of its scene hears of any touch. Touches still stop at that
// scene's graphics, and a press that is under way ends without a click.
class TouchBlocker final : public Component {
 public:
  static bool Blocks(const Scene& scene);

  void Enabled() override;
  void Disabled() override;
};
