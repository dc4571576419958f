#pragma once

#include "engine/canvas/image.h"

// A button that switches the option to play a quest's stories every time, and shows how it stands.
class StoryShowButton final : public Component {
 public:
  enum class ShowStoryType { Off, On };

  struct ToggleImage {
    Sprite on, off;
  };

  ShowStoryType isOn = ShowStoryType::Off;
  Ref<Image> toggleImageUI;
  ToggleImage images;

  void Started() override;
  void OnClickShowStoryButton();
  void ChangeImage(ShowStoryType type);
};
