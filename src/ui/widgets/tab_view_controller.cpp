/*
 * Selects tabs through the buttons' own click events, so a selection made by code takes the same
 * path through `Select` as a tap.
 */
#include "ui/widgets/tab_view_controller.h"

void TabViewController::Created() {
  buttons = object().GetAllInChildren<Button>();
  for (int i = 0; i < std::ssize(buttons); ++i) {
    buttons[i]->onClick.Clear();
    buttons[i]->onClick.Subscribe(*this, [this, i] { Select(i); });
  }
  if (!buttons.empty()) SetSelected(0);
}

void TabViewController::SetSelected(int idx) {
  buttons = object().GetAllInChildren<Button>();
  // `at` throws for an index without a tab, before `selected` has changed.
  buttons.at(idx)->onClick();
  selected = idx;
}

void TabViewController::Select(int index) {
  for (int i = 0; i < std::ssize(buttons); ++i) {
    if (i < std::ssize(contents) && contents[i]) contents[i]->SetActive(i == index);
    buttons[i]->interactable = i != index;
  }
  selected = index;
  onSelected(index);
}
