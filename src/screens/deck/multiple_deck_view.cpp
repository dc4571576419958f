/*
 * Shows the deck in use; a press moves the manager on first, so the label reads the new id.
 */
#include "screens/deck/multiple_deck_view.h"

#include <fmt/format.h>

#include "engine/canvas/text.h"
#include "progression/cards/multiple_deck_manager.h"

void MultipleDeckView::OnClick() {
  MultipleDeckManager::instance()->Increment();
  UpdateView();
}

void MultipleDeckView::UpdateView() {
  text->text = fmt::format("デッキ{}選択中", MultipleDeckManager::instance()->GetDeckId());
}
