#pragma once

#include <cstdint>
#include <functional>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "ui/base_overlay_component.h"

// "GashaConfirm": asks before diamonds are spent on a draw, or says that there are too few.
class GashaConfirmOverlayComponent final : public BaseOverlayComponent {
 public:
  struct Arguments {
    std::int64_t now = 0;  // The balance to pay from.
    int cost = 0;
    std::function<void()> onClose;  // Runs after OK. May be none.
  };

  Ref<Button> okButton, cancelButton;
  Ref<Text> message;

  void Show(const std::any& data) override;
  // Closes at once, to make way for the reveal.
  void OnClickOK();
  void OnClickCancel() { OnClickClose(); }

 private:
  std::function<void()> onClose;
};
