#include "battle/card_button.h"

#include "battle/battlefield.h"
#include "battle/coin_data.h"

void CardButton::Started() {
  const Ref<CoinData> coins = Battlefield::instance()->coin;
  coins->downCost.Subscribe(*this, [this](int value) { downCost = value; });
  coins->coin.Subscribe(*this, [this](float value) { interactable = value >= costIncludeDownCost(); });
}
