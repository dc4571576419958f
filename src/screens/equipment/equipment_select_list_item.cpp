/*
 * Fills a pooled tile with one owned piece and carries taps between it and the page. A tap calls
 * the page's OnSelectedItem and then raises its onNotifyClickListItem, on which each subscribed
 * tile sets or clears its own mark. UpdateView subscribes to that event and Dispose unsubscribes,
 * so a tile has to pass through Return before it is filled again.
 */
#include "screens/equipment/equipment_select_list_item.h"

#include <algorithm>

#include "app/base/sound_manager.h"
#include "screens/equipment/equipment_look.h"
#include "screens/equipment/equipment_select_controller.h"

void EquipmentSelectListItem::UpdateView(EquipmentSelectController& page, const TblEquipment& owned,
                                         const std::vector<TblUserDeckEquipment>& others, bool is_selected) {
  con = page;
  con->onNotifyClickListItem.Subscribe(*this, &EquipmentSelectListItem::OnChoice);
  equipment = owned;
  // Dispose leaves this subscription in place, so a reused tile would otherwise answer one tap
  // twice.
  button->onClick.Unsubscribe(*this);
  button->onClick.Subscribe(*this, &EquipmentSelectListItem::OnClick);

  // With others holding 0 and 9, piece 9 is locked and piece 5 is not.
  const bool locked = std::ranges::count(others, owned.id, &TblUserDeckEquipment::equipment_id) > 0;
  lockObject->SetActive(locked);
  button->interactable = !locked;
  object().name = "Equipment_" + std::to_string(owned.id);
  ShowEquipment(*owned.mstEquipment(), *image, *stars);
  SetSelected(is_selected);
}

void EquipmentSelectListItem::Dispose() {
  if (con) con->onNotifyClickListItem.Unsubscribe(*this);
}

void EquipmentSelectListItem::OnClick() {
  const auto choice = selected ? std::nullopt : std::optional(equipment);
  con->OnSelectedItem(choice);
  SoundManager::instance()->PlaySEByRandomChannel(SEData::Decide);
  con->onNotifyClickListItem(choice);
}

void EquipmentSelectListItem::OnChoice(const std::optional<TblEquipment>& choice) {
  SetSelected(choice && choice->id == equipment.id);
}

void EquipmentSelectListItem::SetSelected(bool is_selected) {
  selected = is_selected;
  selectedImage->SetActive(selected);
}

EquipmentSelectListItemPool::EquipmentSelectListItemPool(Template prefab, SceneObject& owner)
    : root(owner.AddChild("EquipmentSelectListItemPool")), _tiles(std::move(prefab), root) {
  root->SetActive(false);
}

EquipmentSelectListItem& EquipmentSelectListItemPool::Rent(SceneObject& parent) {
  SceneObject& tile = _tiles.Rent();
  tile.SetParent(parent);
  return *tile.Get<EquipmentSelectListItem>();
}

void EquipmentSelectListItemPool::Return(EquipmentSelectListItem& tile) {
  // Without this, a tile lying in the pool would go on following the page's choice.
  tile.Dispose();
  _tiles.Return(tile.object());
  tile.object().SetParent(root);
}
