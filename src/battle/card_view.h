#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "ui/widgets/number_font.h"

class Image;

// The cost on a card's face: one digit in the colour of the card's rarity. In a battle it shows what the card
// costs right now, is green while a skill lowers that, and is dimmed while the coins fall short.
class CardView final : public Component {
 public:
  // The cost's colour for each rarity from 1 up, and while a skill lowers the cost.
  static constexpr std::array<Color, 5> colors{Color::Bytes(73, 25, 0), Color::Bytes(68, 255, 230),
                                               Color::Bytes(223, 223, 223), Color::Bytes(255, 228, 0),
                                               Color::Bytes(255, 76, 76)};
  static constexpr Color skillFontColor = Color::Bytes(22, 246, 14);

  NumberFont font;
  Ref<Image> cost;
  // Set on the cards of the hand, which follow the battle's coins.
  bool inGame = false;

  // `rarity` runs from 1 to 5.
  void SetData(int num, int rarity);
  void UpdateView();
  Color GetColor() const;

  void Created() override;
  void Started() override;

 private:
  int shownCost() const;
  void ShowColor();

  int num = 0;
  int rarity = 0;
  int downCost = 0;
  bool isSkillDownCost = false;
};
