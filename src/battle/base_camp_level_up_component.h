#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "ui/widgets/number_font.h"

class Button;
class CoinData;
class Image;
class Text;

// Sells the levels of the player's base, one after the other, for the coins that would otherwise buy cards.
// Each raises the coin cap and sets an extra income. Every battle begins with none bought.
class BaseCampLevelUpComponent final : public Component {
 public:
  struct LevelUpData {
    int cost = 0;
    // Takes the place of the extra income so far, that of mana cards included.
    float coinDelta = 0;
    float plusMaxCoin = 0;
  };

  Ref<Image> costImage;
  Ref<Text> levelText;
  Ref<Button> LevelUpButton;
  NumberFont numberFont;
  std::vector<LevelUpData> levelUpDataList;
  Event<> onLevelUp;

  // How many levels have been bought; the player reads one more.
  int currentLevel() const { return level; }
  bool hasNextLevel() const { return level < std::ssize(levelUpDataList); }
  // Of the next level; the largest number when there is none.
  int currentCost() const;
  bool EnableLevelUp() const;
  // Does nothing unless the coins cover the next level.
  void LevelUp();

  void Started() override;

 private:
  void UpdateText();

  int level = 0;
  Ref<CoinData> coin;
};
