#pragma once

#include "app/base/sound_ids.h"
#include "screens/event/event_select_list_view.h"
#include "screens/quest_list/quest_select_view_controller.h"
#include "ui/base_title_page_controller.h"

// The page "EventSelect": the events that have started, and the quest list of the one that is entered. After
// the battle of an event quest it goes straight back to that list.
class EventSelectController final : public BaseTitlePageController, public IUIPageLoadAsync {
 public:
  using EventListAdapter = ::EventListAdapter;

  Template prefab;
  Ref<HorizontalRecycledListView> scroll;
  Ref<QuestSelectViewController> questSelect;
  // Shown in place of an empty list.
  Ref<SceneObject> emptyNote;
  BGMData bgm = BGMData::UI;

  void Created() override { InitializeAdapter(); }
  void OnPreShow(const std::any& data) override;
  bool isDone() const override { return true; }
  void Show(const std::any& data) override;
  void Hide() override {}
  void OnClickBack() override;

 private:
  void InitializeAdapter();
  void UpdateView(const std::vector<MstEvent>& events, OnEventChosen onClick);
  void ReopenLastEvent();
  void Enter(const MstEvent& event);

  std::shared_ptr<EventListAdapter> adapter;
};
