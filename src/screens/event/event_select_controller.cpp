/*
 * Shows the open events as posters and, once one is chosen, its quests by difficulty; a chosen
 * quest leads to the deck page. Show rebuilds the list with the quest list hidden, and then
 * ReopenLastEvent may enter an event at once. That needs the adapter to be filled already, since
 * the event is looked up among the listed ones. The back button belongs to the quest list while
 * that is active.
 */
#include "screens/event/event_select_controller.h"

#include <algorithm>

#include "app/base/game_data_manager.h"
#include "app/base/sound_manager.h"
#include "progression/quests/event_quest_model.h"
#include "ui/deck_select_arguments.h"
#include "ui/ui_manager.h"

namespace {

void ChooseDeckFor(const std::shared_ptr<ITblQuest>& quest) {
  UIManager::instance()->ShowPage("DeckSelect",
                                  DeckSelectArguments{.t_quest = quest, .showStartBattleButton = true});
}

}  // namespace

void EventSelectController::InitializeAdapter() {
  if (adapter) return;
  adapter = std::make_shared<EventListAdapter>(prefab);
  scroll->SetAdapter(adapter);
}

void EventSelectController::OnPreShow(const std::any& /*data*/) {
  scroll->scroll().set_normalizedPosition({0, 0});
}

void EventSelectController::Show(const std::any& data) {
  BaseTitlePageController::Show(data);
  SoundManager::instance()->PlayBGM(bgm, true, true);
  questSelect->object().SetActive(false);
  UpdateView(EventQuestModel::GetOpenEvent(), Bind(*this, &EventSelectController::Enter));
  ReopenLastEvent();
}

void EventSelectController::OnClickBack() {
  if (questSelect->object().activeSelf()) {
    questSelect->OnClickBackButton();
  } else {
    BaseTitlePageController::OnClickBack();
  }
}

void EventSelectController::UpdateView(const std::vector<MstEvent>& events, OnEventChosen onClick) {
  // The callbacks are set before the rows, since GetView copies them into each panel it fills.
  adapter->onClick = std::move(onClick);
  adapter->onRebuildList = [list = scroll] { list->ForceUpdateViews(); };
  adapter->Clear();
  adapter->AddRange(events);
  emptyNote->SetActive(events.empty());
}

void EventSelectController::ReopenLastEvent() {
  GameDataManager& run = *GameDataManager::instance();
  // The flag is cleared on reading, so the jump is tried once, even when the last quest was not an
  // event quest.
  if (!std::exchange(run.showQuestSelectPage, false)) return;
  const auto quest = std::dynamic_pointer_cast<MstEventQuest>(run.quest);
  if (!quest) return;
  const auto event = std::ranges::find(adapter->objects(), quest->event_id, &MstEvent::event_id);
  // An event that is no longer listed is not entered, and the posters stay.
  if (event != adapter->end()) Enter(*event);
}

void EventSelectController::Enter(const MstEvent& event) {
  const auto quests = [&event](Difficulty difficulty) {
    return EventQuestModel::GetOpenQuest(event, difficulty);
  };
  questSelect->UpdateView(event, quests(Difficulty::Normal), quests(Difficulty::Hard),
                          quests(Difficulty::VeryHard), ChooseDeckFor, QuestDifficulty::Normal);
}
