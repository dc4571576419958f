/*
 * Fills the dialog from its arguments and then opens it, keeping them in `arg` for the buttons'
 * callbacks.
 */
#include "ui/dialog_overlay_component.h"

#include "engine/canvas/scroll_view.h"

void DialogOverlayComponent::Show(const std::any& data) {
  // Throws `std::bad_any_cast` if `data` holds another type, before any label has changed.
  arg = std::any_cast<DialogArguments>(data);
  SetLabelIfGiven(text, arg.text);
  SetLabelIfGiven(cancel, arg.cancelText);
  SetLabelIfGiven(ok, arg.okText);
  if (okButton) okButton->interactable = arg.okButtonState;
  if (const Ref<ScrollView> view = object().GetInChildren<ScrollView>())
    view->set_verticalNormalizedPosition(1);
  BaseOverlayComponent::Show(data);
}

void SetLabelIfGiven(const Ref<Text>& label, const std::string& text) {
  if (label && !text.empty()) label->text = text;
}
