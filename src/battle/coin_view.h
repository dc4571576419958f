#pragma once

#include "engine/scene/component.h"

class Text;

// Marks a label as the one for coins. `CoinData` writes its own.
class CoinView final : public Component {
 public:
  Ref<Text> text;
};
