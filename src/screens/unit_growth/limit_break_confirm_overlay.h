#pragma once

#include <functional>

#include "data/assets/asset_bundle_sprite_loader.h"
#include "data/rows/unit_rows.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "ui/base_overlay_component.h"

// The overlay "LimitBreakConfirm": raises a unit's level cap for the items of the step that it leaves.
class LimitBreakConfirmOverlay final : public BaseOverlayComponent {
 public:
  struct Arguments {
    MstLimitBreakLevel current, next;
    TblUserUnit unit;
    // Gets the unit on its new step, before the overlay closes. May be none.
    std::function<void(const TblUserUnit&)> onFinish;
  };

  Ref<Text> level;
  // The first of each pair is for the items needed, the second for those owned.
  Ref<AssetBundleSpriteLoader> icon1, icon2;
  Ref<Text> num1, num2;
  Ref<Button> ok;

  void OnClickOK();
  void OnClickCancel() { OnClickClose(); }

  void Show(const std::any& data) override;

 private:
  Arguments arg;
};
