#pragma once

#include "engine/canvas/image.h"
#include "ui/widgets/number_font.h"

// Shows a cost as one large digit in the image on its object.
class CostImage final : public Component {
 public:
  NumberFont largeFont;

  void UpdateView(int cost) { object().Get<Image>()->sprite = largeFont.GetSprite(cost); }
};
