#pragma once

#include <cstdint>
#include <functional>

#include "data/rows/unit_rows.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "ui/base_overlay_component.h"

// The overlay "UnitLevelUpConfirm": sells a unit one, five or ten levels for gold.
class UnitLevelUpConfirmOverlayComponent final : public BaseOverlayComponent {
 public:
  struct Arguments {
    MstUnitLevelParameter next;
    int currentLevel = 0;
    // Runs once the levels are paid and the overlay is closed. May be none.
    std::function<void()> onLevelup;
  };

  struct BatchLevelUpView {
    Ref<Button> levelUpButton;
    // The price and the caption.
    Ref<Text> levelUpText, levelUpLabel;
  };

  Ref<Text> message;
  Ref<Button> okButton, cancelButton;
  BatchLevelUpView fivelLevelUp, tenLevelUp;

  void OnClickCancel() { OnClickClose(); }

  void Show(const std::any& data) override;

 private:
  void OfferBatch(const BatchLevelUpView& view, int levels);
  // Makes the button sell these levels, if the wallet holds enough. Returns whether it does.
  bool Offer(Button& button, int levels, std::int64_t cost);
  void LevelUp(int levels, std::int64_t cost);

  Arguments arg;
};
