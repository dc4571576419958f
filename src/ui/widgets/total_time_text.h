#pragma once

#include "app/base/game_utils.h"
#include "engine/canvas/text.h"

// A label for a total time, which starts at zero and hidden.
class TotalTimeText final : public Component {
 public:
  void Started() override {
    object().SetActive(false);
    object().Get<Text>()->text = GameUtils::toTimeFormat3(0);
  }
};
