/*
 * Trades coins for base levels, with the number of levels bought serving also as the index of the
 * next one's row. Changes of the coin value decide whether the button can be pressed, while a
 * purchase checks the cost again for itself.
 */
#include "battle/base_camp_level_up_component.h"

#include <limits>

#include "app/base/sound_manager.h"
#include "battle/battlefield.h"
#include "battle/coin_data.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

int BaseCampLevelUpComponent::currentCost() const {
  return hasNextLevel() ? levelUpDataList[level].cost : std::numeric_limits<int>::max();
}

bool BaseCampLevelUpComponent::EnableLevelUp() const { return LevelUpButton->interactable; }

void BaseCampLevelUpComponent::LevelUp() {
  if (!hasNextLevel() || coin->coin.value() < currentCost()) return;
  // Taken before the level goes up, after which the same index would name the following row.
  const LevelUpData& bought = levelUpDataList[level];
  SoundManager::instance()->PlaySEByRandomChannel(SEData::UnitIncomeUp);
  coin->coin.set_value(coin->coin.value() - bought.cost);
  coin->maxCoin += bought.plusMaxCoin;
  coin->manaCoinDelta = bought.coinDelta;
  ++level;
  UpdateText();
  onLevelUp();
}

void BaseCampLevelUpComponent::Started() {
  coin = Battlefield::instance()->coin;
  coin->coin.Subscribe(*this, [this](float coins) {
    if (hasNextLevel()) LevelUpButton->interactable = coins >= currentCost();
  });
  UpdateText();
}

void BaseCampLevelUpComponent::UpdateText() {
  levelText->text = std::to_string(level + 1);
  costImage->object().SetActive(hasNextLevel());
  // Past the last level the cost is the largest int, which must not be drawn as a price.
  if (!hasNextLevel()) return;
  costImage->sprite = numberFont.GetSprite(currentCost());
  costImage->SetNativeSize();
}
