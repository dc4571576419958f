#pragma once

#include <array>
#include <memory>

#include "data/rows/stage_rows.h"
#include "screens/quest_list/quest_list_item_view.h"
#include "ui/lists/recycled_list_view.h"

// The panel that lists the open quests of a stage, a day or an event under three difficulty tabs, scrolled to
// the newest, and hands the chosen one to the page that opened it.
class QuestSelectViewController final : public Component {
 public:
  static constexpr int ROW_HEIGHT = 160;

  Template listPrefab;
  Ref<Text> title;
  Ref<VerticalRecycledListView> scroll;
  // Its children are the tabs in the order of the difficulties, each with a `LockableButton`.
  Ref<SceneObject> buttonFrame;
  // Shown in place of an empty list.
  Ref<SceneObject> emptyNote;
  // May be none.
  Ref<Button> returnButton;

  // Opens the panel.
  void UpdateView(const IQuestSelectHeader& header, QuestList normal, QuestList hard, QuestList veryhard,
                  OnQuestSelected onSelected, QuestDifficulty selected);
  void OnClickDifficulty(QuestDifficulty difficulty);
  // Closes it.
  void OnClickBackButton();

 private:
  Routine SelectTab(int selected);
  void List(const QuestList& quests);

  std::shared_ptr<QuestArrayAdapter> adapter = std::make_shared<QuestArrayAdapter>();
  // By difficulty.
  std::array<QuestList, 3> _lists;
};
