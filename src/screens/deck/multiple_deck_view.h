#pragma once

#include "engine/scene/component.h"

class Text;

// A label that names the deck in use, and steps on to the next deck when its button is pressed.
class MultipleDeckView final : public Component {
 public:
  Ref<Text> text;

  void Started() override { UpdateView(); }
  void OnClick();

 private:
  void UpdateView();
};
