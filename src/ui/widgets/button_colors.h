#pragma once

#include "engine/canvas/image.h"

// Colours the label on its object by whether the nearest control at or above it can be pressed.
class ButtonTextColor final : public Component {
 public:
  Color enable = colors::BLACK;
  Color disable{0.5f, 0.5f, 0.5f, 1};

  void Started() override;
};

// Gives the graphic on its object another colour while the nearest control cannot be pressed.
class ChangeColorWithParentButtonState final : public Component {
 public:
  Color color = colors::CLEAR;

  void Created() override;
};

// Keeps the label on its object in the colour of an image, and empties it for good once that has faded out.
class SetParentColor final : public Component {
 public:
  Ref<Image> image;

  void Frame() override;
};
