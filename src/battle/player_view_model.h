#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/core/observable.h"

struct PlayerData final : Component {
  Observable<int> Life, Coin;
};

// Shows a `PlayerData`, with a button that adds to its coins. The battle keeps its own numbers elsewhere.
class PlayerViewModel final : public Component {
 public:
  Ref<PlayerData> data;
  Ref<Text> coinText, lifeText;
  Ref<Button> addCoinButton;

  void Started() override {
    data->Coin.Subscribe(*this, [this](int coins) { coinText->text = std::to_string(coins); });
    data->Life.Subscribe(*this, [this](int left) { lifeText->text = "life" + std::to_string(left); });
    addCoinButton->onClick.Subscribe(*this, [this] { data->Coin.set_value(data->Coin.value() + 100); });
  }
};
