/*
 * Decides whether a card can be pressed, by comparing the coins with its reduced cost on a draw
 * and when coins change.
 */
#include "battle/card_button.h"

#include "battle/battlefield.h"
#include "battle/coin_data.h"

void CardButton::set_cost(int value) {
  _cost = value;
  FollowCoins(Battlefield::instance()->coin->coin.value());
}

void CardButton::Started() {
  const Ref<CoinData> coins = Battlefield::instance()->coin;
  coins->downCost.Subscribe(*this, [this](int value) { downCost = value; });
  coins->coin.Subscribe(*this, Bind(*this, &CardButton::FollowCoins));
}
