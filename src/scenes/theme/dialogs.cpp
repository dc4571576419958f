/*
 * Builds the dialogs of a screen stack and binds their texts and buttons to the dialog component
 * on the overlay. MessageModal makes a panel that grows with its message, for the stock and
 * three-button dialogs, while TextDialog uses a fixed panel whose text scrolls. AddAnswers
 * supplies the answers for both the stock and the text dialogs.
 */
#include "scenes/theme/dialogs.h"

#include <utility>

#include "engine/canvas/linear_layout.h"
#include "engine/canvas/size_to_content.h"
#include "scenes/theme/screens.h"
#include "scenes/theme/surfaces.h"
#include "ui/three_button_overlay_component.h"

namespace theme {
namespace {

struct MessagePanel {
  Text& message;
  SceneObject& buttons;
};

// A panel that grows with its message.
MessagePanel MessageModal(SceneObject& overlay, float width) {
  // The height of 0 is a placeholder that SizeToContent replaces with the height of the column.
  // The empty title means no ribbon.
  SceneObject& panel = Modal(overlay, "", {width, 0});
  auto& column = panel.Add<ColumnLayout>(3 * GRID);
  column.padding = {4 * GRID, 5 * GRID, 4 * GRID, 3 * GRID};
  column.stretchAcross = true;
  panel.Add<SizeToContent>();

  Text& message = Label(panel, "Message", "", Sized({0, 0}), BODY.Wrapped());
  // No shrinking: a long message makes the panel taller instead of its letters smaller.
  message.minSize = 0;
  message.object().Add<SizeToContent>().minSize = {0, 104};
  return {message, Row(panel, "Buttons", Sized(BUTTON_SIZE), 3 * GRID)};
}

void AddAnswers(DialogOverlayComponent& dialog, SceneObject& row, Answers answers) {
  // With Answers::Ok no cancel button is made and `dialog.cancel` is not assigned. Cancel is added
  // to the row before OK, so this order sets their places.
  if (answers == Answers::CancelAndOk) {
    const Action cancel = Bind(dialog, &DialogOverlayComponent::OnClickCancel);
    dialog.cancel = LabelOf(Button(row, "Cancel", "いいえ", Sized(BUTTON_SIZE), cancel, Tone::Back));
  }
  dialog.okButton =
      Button(row, "OK", "はい", Sized(BUTTON_SIZE), Bind(dialog, &DialogOverlayComponent::OnClickOK));
  dialog.ok = LabelOf(*dialog.okButton);
}

void StockDialog(SceneObject& overlay, Answers answers) {
  auto& dialog = overlay.Add<DialogOverlayComponent>();
  const MessagePanel panel = MessageModal(overlay, 784);
  dialog.text = panel.message;
  AddAnswers(dialog, panel.buttons, answers);
}

}  // namespace

// Overlay dereferences `stack.overlayRoot`, so that must be set before this is called, as
// ScreenStack does.
void StockDialogs(UIManager& stack) {
  StockDialog(Overlay(stack, "Dialog"), Answers::Ok);
  StockDialog(Overlay(stack, "ConfirmDialog"), Answers::CancelAndOk);
}

void ThreeButtonDialog(UIManager& stack) {
  using Dialog = ThreeButtonOverlayComponent;
  auto& dialog = Overlay(stack, "ThreeButtonDialog").Add<Dialog>();
  // Three buttons take 3 * 224 = 672 of the 816. The remaining 144 have to cover two gaps of 3 *
  // GRID and side paddings of 4 * GRID each.
  const MessagePanel panel = MessageModal(dialog.object(), 816);
  // The labels start empty. Their Text goes into the dialog's fields, through which the wording
  // can be set later.
  const auto answer = [&](const char* name, void (Dialog::*handler)(), Tone tone) -> Text& {
    return LabelOf(Button(panel.buttons, name, "", Sized(BUTTON_SIZE), Bind(dialog, handler), tone));
  };
  dialog.text = panel.message;
  dialog.leftText = answer("Left", &Dialog::OnClickLeft, Tone::Back);
  dialog.centerText = answer("Center", &Dialog::OnClickCenter, Tone::Go);
  dialog.rightText = answer("Right", &Dialog::OnClickRight, Tone::Go);
}

void TextDialog(DialogOverlayComponent& dialog, std::string title, Answers answers) {
  SceneObject& panel = Modal(dialog.object(), std::move(title), {880, 560});
  SceneObject& well = Well(panel, "Well", Fill({3 * GRID, 6 * GRID, 3 * GRID, 13 * GRID}));
  // The right inset is just 4, because the scroll area already keeps 16 units there for its bar.
  dialog.text = ScrollingText(well, Fill({2 * GRID, GRID, 4, GRID}));
  AddAnswers(dialog, ButtonRow(panel), answers);
}

}  // namespace theme
