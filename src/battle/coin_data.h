#pragma once

#include "engine/core/observable.h"
#include "engine/scene/component.h"

class Text;

// The player's coins, which grow with game time up to a cap, and the discount on every card that running
// skills and equipment grant.
class CoinData final : public Component {
 public:
  Observable<float> coin;
  // Incomes are coins a second.
  float getCoinDelta = 50;
  float coinScale = 1;
  float maxCoin = 0;
  float manaCoinDelta = 0;
  float skillCoinDelta = 0;
  Observable<int> downCost;
  Ref<Text> coinText;

  void UpdateDownCost();

  void Created() override;
  void Started() override;
  void Frame() override;

 private:
  void ShowCoins(float coins);
};
