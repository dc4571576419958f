/*
 * An overlay that keeps the arguments it was shown with, so that a click on OK can hand their
 * callback to `Close`.
 */
#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "ui/base_overlay_component.h"

// Asks whether to reset the progress, and says what that pays.
class RewardResetConfirmDialogOverlay final : public BaseOverlayComponent {
 public:
  struct DialogArguments {
    std::string message;
    std::function<void()> callback;
  };

  Ref<Text> message;

  void Show(const std::any& data) override {
    // Data of another type throws `std::bad_any_cast` here, before `arg` or the label changes.
    arg = std::any_cast<DialogArguments>(data);
    message->text = arg.message;
    BaseOverlayComponent::Show(data);
  }
  void OnClickOK() { Close(SEData::Cancel, arg.callback); }

 private:
  DialogArguments arg;
};
