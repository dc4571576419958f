#pragma once

#include "engine/canvas/scroll_view.h"
#include "ui/dialog_overlay_component.h"

// A dialog with a long text, which always opens at its top.
class TOSAndLicenseOverlayController final : public DialogOverlayComponent {
 public:
  Ref<ScrollView> scroll;

 private:
  void OnShowAnimationFinish() override { scroll->set_verticalNormalizedPosition(1); }
};
