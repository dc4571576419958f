#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/rows/unit_rows.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "screens/cards/unit_detail_overlay.h"

// On the level-up effect, which switches itself off when its clip ends.
class UnitLevelUpAnimation final : public Component {
 public:
  void OnFinishLevelUpAnimation() { object().SetActive(false); }

  void AnimationEvent(std::string_view name) override {
    if (name == "OnFinishLevelUpAnimation") OnFinishLevelUpAnimation();
  }
};

// The overlay "UnitLevelUpDetail": a unit's stats now and at the next level. It offers that level for gold,
// or, to a unit that stands at its cap, a limit break. Both are confirmed and paid in overlays above it.
class UnitLevelUpDetailOverlayComponent final : public UnitDetailOverlay {
 public:
  struct Argument {
    MstUnitLevelParameter current;
    // None at the top of the table.
    std::optional<MstUnitLevelParameter> next;
    TblUserUnit unit;
    // Runs however the overlay is closed. May be none.
    std::function<void()> onClose;
  };

  Ref<Button> levelUp, limitBreakButton;
  // The price on the level-up button.
  Ref<Text> levelUpText;
  // Of the effect, with the trigger "LevelUp".
  Ref<Animator> levelUpAnimation;

  void OnClickLevelUp();
  void OnClickLimitBreak();

  void OnPreShow(const std::any& data) override;
  void Show(const std::any& data) override;
  void Resume() override;
  void Hide() override;

 private:
  static std::string ToValueString(float now, float next);

  void UpdateView();
  void DrawStats(bool withNext);
  void ShowLevelUpEffect();
  void StopLevelUpEffect() { levelUpAnimation->object().SetActive(false); }
  void KeepUnit(const TblUserUnit& unit) { arg.unit = unit; }

  Argument arg;
};
