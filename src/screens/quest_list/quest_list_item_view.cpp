/*
 * Binds quests to the rows of a list. The adapter makes a row from the template or reuses the one
 * it is handed, and the row's item view rewrites its texts, stars and click handler for the quest
 * at that position.
 */
#include "screens/quest_list/quest_list_item_view.h"

#include "app/base/game_utils.h"

void QuestListItemView::UpdateView(const std::shared_ptr<ITblQuest>& row, const OnQuestSelected& onSelected) {
  const std::shared_ptr<IMstQuest> quest = row->mst();
  image->StartLoadAssetBundle(AssetBundleNameHelper::ToQuestPanel(quest->image));
  title->text = quest->GetTitleText();
  bestTime->text = FloatExtention::toTimeString(row->best_time());
  targetTime->text = FloatExtention::toTimeString(quest->target_time);
  // Star i follows bit i: a clear_status of 5 is binary 101 and lights the first and third stars.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->interactable = (row->clear_status & (1 << i)) != 0;
  // A reused row still has the handler of its former quest, which would otherwise fire along with
  // the new one.
  button->onClick.Unsubscribe(*this);
  button->onClick.Subscribe(*this, [row, onSelected] { onSelected(row); });
}

SceneObject& QuestArrayAdapter::GetView(int pos, Ref<SceneObject> view) {
  if (!view) view = Instantiate(rowTemplate);
  view->SetActive(true);
  view->child(0).Get<QuestListItemView>()->UpdateView((*this)[pos], onSelected);
  view->name = "item_" + std::to_string(pos);
  return *view;
}
