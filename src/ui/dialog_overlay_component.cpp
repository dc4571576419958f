#include "ui/dialog_overlay_component.h"

void DialogOverlayComponent::Show(const std::any& data) {
  arg = std::any_cast<DialogArguments>(data);
  SetLabelIfGiven(text, arg.text);
  SetLabelIfGiven(cancel, arg.cancelText);
  SetLabelIfGiven(ok, arg.okText);
  if (okButton) okButton->interactable = arg.okButtonState;
  BaseOverlayComponent::Show(data);
}

void SetLabelIfGiven(const Ref<Text>& label, const std::string& text) {
  if (label && !text.empty()) label->text = text;
}
