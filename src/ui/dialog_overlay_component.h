#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "ui/base_overlay_component.h"
#include "ui/dialog_arguments.h"

// The stock dialog with one button or two, and the base of the scrolling text dialogs. The back key closes it
// without either answer.
class DialogOverlayComponent : public BaseOverlayComponent {
 public:
  using DialogArguments = ::DialogArguments;

  // Any of these may be none.
  Ref<Text> text, cancel, ok;
  Ref<Button> okButton;

  void Show(const std::any& data) override;
  virtual void OnClickOK() { Close(SEData::Decide, arg.okCallback); }
  virtual void OnClickCancel() { Close(SEData::Cancel, arg.cancelCallback); }

 protected:
  DialogArguments arg;
};

// Dialogs keep the label they had when their caller gives no text.
void SetLabelIfGiven(const Ref<Text>& label, const std::string& text);
