#pragma once

#include <array>
#include <vector>

#include "app/base/singleton_component.h"
#include "battle/card_button.h"
#include "battle/stack_list.h"
#include "data/rows/unit_rows.h"
#include "engine/animation/ease.h"
#include "engine/scene/template_pool.h"

class CoinData;

// The player's draw pile and hand. A card's unit is built when the card is drawn, and enters the field when
// the card is paid for; the next card of the pile then takes the slot. The pile is never refilled.
class CardManager final : public SingletonComponent<CardManager> {
 public:
  using CardPool = TemplatePool;
  using EffectPool = TemplatePool;

  static constexpr int SLOTS = 5;
  // Places on `rootCanvas` are from its bottom left. Cards come from here.
  static constexpr Vec2 InitialButtonPosition{1055.0f, 102.0f};

  Ease OutCardEaseType = Ease::InQuad;
  Ease InCardEaseType = Ease::OutCubic;
  float InCardAnimationTime = 0.3f;
  // The picture of the pile, which goes with its last card.
  Ref<SceneObject> deckCount;
  Ref<SceneObject> rootCanvas;
  // Has an `Image`, a `CardButton` and a `CardView` on its root.
  Template buttonTemplate;
  int showButtonNum = SLOTS;
  // When false the pile is played as the scene has filled it.
  bool ReadFile = true;
  // Where units enter the field, and what is shown there.
  Vec2 startPosition{0.0f};
  Template effect;

  // Unit ids.
  StackList<int> deck;
  // An empty slot holds none.
  std::array<Ref<CardButton>, SLOTS> hands;

  // The deck in use, or the starter deck when that has no cards.
  static std::vector<TblUserDeck> CurrentDeck();
  static constexpr Vec2 CalculateButtonPosition(int index) { return {405.0f + 130.0f * index, 102.0f}; }

  // Draws the top card into a slot. It still lies on the pile.
  CardButton& CreateCardButton(int index);

  void Started() override;

 private:
  void Play(CardButton& card);
  void Deploy(SceneObject& unit);
  void OnMoveDeleteCardPosition(CardButton& card);
  void OnCompleteDeleteCardAnimation(SceneObject& card);
  Routine ShowDeployment();
  Routine SlideIn(Ref<CardButton> card);

  Ref<CoinData> coinData;
  int instanceUnitCount = 0;
  EffectPool effectPool;
  CardPool cardPool;
};
