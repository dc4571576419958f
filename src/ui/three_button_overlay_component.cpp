/*
 * Fills the dialog's message and three labels from its arguments before the base class shows it.
 */
#include "ui/three_button_overlay_component.h"

#include "ui/dialog_overlay_component.h"

void ThreeButtonOverlayComponent::Show(const std::any& data) {
  arg = std::any_cast<DialogArguments>(data);
  SetLabelIfGiven(text, arg.text);
  SetLabelIfGiven(leftText, arg.leftText);
  SetLabelIfGiven(centerText, arg.centerText);
  SetLabelIfGiven(rightText, arg.rightText);
  BaseOverlayComponent::Show(data);
}
