#pragma once

#include "engine/canvas/toggle.h"

// A row of stars: its children, each a toggle that looks lit while it is interactable.
class RarityStarView final : public Component {
 public:
  void UpdateView(int rarity) {
    for (int i = 0; i < object().childCount(); ++i)
      object().child(i).Get<Toggle>()->interactable = i < rarity;
  }
};
