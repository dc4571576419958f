#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

class Text;

// Buttons and labels for the developer tools, with no objects to build: call them from `Frame`, in every
// frame in which they should show. Behind the calls stand pooled controls on a canvas in front of all others.
class ImmediateGui final : public Component {
 public:
  // In canvas units from the top left.
  struct Area {
    float x, y, width, height;
  };

  // True in the frame in which the button is clicked.
  static bool Button(Area area, std::string_view label);
  static void Label(Area area, std::string_view text);

  void LateFrame() override;

 private:
  struct Slot {
    Ref<Text> text;
    bool clicked = false;
  };

  static ImmediateGui& current();

  bool Show(Area area, std::string_view text, bool pressable);
  void AddSlot();

  std::vector<Slot> _slots;
  std::size_t _used = 0;
};
