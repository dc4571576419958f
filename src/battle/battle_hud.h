#pragma once

#include "engine/scene/component.h"

class BaseCampLevelUpComponent;
class CanvasGroup;
class Slider;
class Text;
class UnitLifeComponent;

// Keeps the battle's gauges and counters up to date, and takes all the controls away when the battle is over.
// Nothing depends on what it shows.
class BattleHud final : public Component {
 public:
  struct BaseGauge {
    Ref<UnitLifeComponent> life;  // None once the base has fallen.
    Ref<Slider> bar;
  };

  BaseGauge playerBase, enemyBase;
  Ref<Text> clock;
  Ref<Slider> coinGauge;
  // Goes with the pile.
  Ref<Text> cardsLeft;
  Ref<BaseCampLevelUpComponent> baseCamp;
  // Shown in place of a price when the base has every level.
  Ref<SceneObject> topLevelMark;
  Ref<CanvasGroup> controls;

  void LateFrame() override;

 private:
  void Retire();
};
