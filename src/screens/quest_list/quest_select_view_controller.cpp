/*
 * Runs the quest panel with its three difficulty tabs. UpdateView stores the lists, prepares the
 * adapter and the tabs and then selects a tab; a later tap takes the same path through
 * OnClickDifficulty and SelectTab. List puts the quests into the adapter, and the scroll view is
 * rebuilt a frame later. Lists, tabs and difficulty values share one order, which the index casts
 * rely on.
 */
#include "screens/quest_list/quest_select_view_controller.h"

#include <utility>

#include "ui/widgets/lockable_button.h"

void QuestSelectViewController::UpdateView(const IQuestSelectHeader& header, QuestList normal, QuestList hard,
                                           QuestList veryhard, OnQuestSelected onSelected,
                                           QuestDifficulty selected) {
  object().SetActive(true);
  _lists = {std::move(normal), std::move(hard), std::move(veryhard)};
  title->text = header.titleText();

  adapter->rowTemplate = listPrefab;
  // The row template and the handler must be in place before the adapter makes its first row.
  adapter->onSelected = std::move(onSelected);
  adapter->height = ROW_HEIGHT;
  scroll->SetAdapter(adapter);
  List(_lists.front());

  for (int i = 0; i < std::ssize(_lists); ++i) {
    Button& tab = *buttonFrame->child(i).Get<Button>();
    // A difficulty without quests cannot be tapped, though the caller may still select it.
    tab.interactable = !_lists[i].empty();
    // The panel is filled anew on each opening, and without this the handlers would pile up on the
    // tabs.
    tab.onClick.Unsubscribe(*this);
    tab.onClick.Subscribe(*this, [this, i] { OnClickDifficulty(static_cast<QuestDifficulty>(i)); });
  }
  OnClickDifficulty(selected);
  if (returnButton) returnButton->interactable = true;
}

void QuestSelectViewController::OnClickDifficulty(QuestDifficulty difficulty) {
  RunDetached(*this, SelectTab(static_cast<int>(difficulty)));
}

void QuestSelectViewController::OnClickBackButton() {
  if (returnButton) returnButton->interactable = false;
  object().SetActive(false);
}

Routine QuestSelectViewController::SelectTab(int selected) {
  using enum LockableButton::State;
  for (int i = 0; i < std::ssize(_lists); ++i) {
    LockableButton& tab = *buttonFrame->child(i).Get<LockableButton>();
    // Selection is tested first, so a selected tab shows as selected even when its list is empty.
    tab.SetState(i == selected ? Selected : _lists[i].empty() ? Locked : NotSelected);
  }
  // An index outside the three lists gives an empty list and thus the note, not an access out of
  // bounds.
  List(selected >= 0 && selected < std::ssize(_lists) ? _lists[selected] : QuestList());
  co_await NextFrame();
  scroll->RebuildView();
}

void QuestSelectViewController::List(const QuestList& quests) {
  adapter->Clear();
  adapter->AddRange(quests);
  emptyNote->SetActive(quests.empty());
  scroll->scroll().set_verticalNormalizedPosition(0);
}
