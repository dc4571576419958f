#pragma once

#include <string>

#include "ui/dialog_overlay_component.h"
#include "ui/ui_manager.h"

namespace theme {

// "Dialog" and "ConfirmDialog". Neither has a close button: the player answers, or presses the back key.
void StockDialogs(UIManager& stack);
// "ThreeButtonDialog".
void ThreeButtonDialog(UIManager& stack);

enum class Answers { Ok, CancelAndOk };
// Builds a large dialog with a scrolling text on the overlay that carries `dialog`, and binds the two.
void TextDialog(DialogOverlayComponent& dialog, std::string title, Answers answers);

}  // namespace theme
