#pragma once

#include <algorithm>

#include "engine/scene/component.h"

// What the card of this unit costs. A discount never takes the price below nothing, nor raises it.
class UnitCostController final : public Component {
 public:
  int cost = 0;

  bool EnableCreateUnit(float coin, int downCost) const { return coin >= Price(downCost); }
  // The coins that are left after paying.
  float CulcurateCost(float coin, int downCost) const { return coin - Price(downCost); }

 private:
  int Price(int downCost) const { return cost - std::min(std::max(downCost, 0), cost); }
};
