/*
 * Fills a poster in one of three states: open, locked with a price, or locked without one. An open
 * poster passes its event to the page's callback; a priced one asks for confirmation, pays through
 * EventQuestModel and then calls onOpened, with which the page refreshes its list. GetView hands
 * both callbacks to the panel it fills.
 */
#include "screens/event/event_select_list_view.h"

#include <fmt/format.h>

#include "data/user_data.h"
#include "progression/quests/event_quest_model.h"
#include "ui/ui_manager.h"

namespace {

bool CanEnter(const MstEvent& event) {
  return event.is_open || !event.android_store_id.empty() || EventQuestModel::IsOpendEvent(event.event_id);
}

void OfferToOpen(const MstEvent& event, const std::function<void()>& onOpened) {
  // The event is copied because the answer comes after this call, when the reference may be gone.
  const auto buy = [event, onOpened] {
    EventQuestModel::BuyOpenEvent(event);
    onOpened();
  };
  UIManager::instance()->ShowConfirmDialog(
      fmt::format("赤ダイヤ{}を消費して新たなクエストを解放しますか？", event.diamond_num), "いいえ",
      "購入する", buy, UserData::CreateInstance().redDiamond() >= event.diamond_num);
}

}  // namespace

void EventSelectListView::UpdateView(const MstEvent& event, OnEventChosen onClick,
                                     std::function<void()> onOpened) {
  image->StartLoadAssetBundle(AssetBundleNameHelper::ToEventPanel(event.image));
  if (title) title->text = event.titleText();

  const bool open = CanEnter(event);
  // A closed event with diamond_num 0 gets the lock but no offer; with 50 it gets both.
  const bool for_sale = !open && event.diamond_num != 0;
  lockObject->SetActive(!open);
  button->interactable = open;
  button->onClick.Unsubscribe(*this);
  if (open) button->onClick.Subscribe(*this, [event, onClick = std::move(onClick)] { onClick(event); });

  diamondButton->object().SetActive(for_sale);
  // Done before the early return, or a refilled panel would keep its former event's offer.
  diamondButton->onClick.Unsubscribe(*this);
  if (!for_sale) return;
  diamondButton->object().Find("Text")->Get<Text>()->text = std::to_string(event.diamond_num);
  diamondButton->onClick.Subscribe(*this,
                                   [event, onOpened = std::move(onOpened)] { OfferToOpen(event, onOpened); });
}

SceneObject& EventListAdapter::GetView(int pos, Ref<SceneObject> view) {
  SceneObject& panel = ArrayAdapter::GetView(pos, view);
  panel.Get<EventSelectListView>()->UpdateView((*this)[pos], onClick, onRebuildList);
  return panel;
}
