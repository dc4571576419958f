#pragma once

#include "app/base/sound_ids.h"
#include "engine/scene/component.h"

// Plays an effect when the `Button`, `ExtButton` or `Toggle` on its object is clicked.
class ButtonSoundComponent final : public Component {
 public:
  SEData se = SEData::Cancel;
  int channel = 0;

  void OnClick();

  void Enabled() override;
  void Disabled() override;
};
