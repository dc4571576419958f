/*
 * Lists the equipment slots of one deck and opens the choice of a piece for the slot that is
 * pressed. `Show` keeps the deck id, and `OnBack` uses it to read the slots again, so a piece
 * chosen meanwhile appears. Each slot returned fills the row at its own index.
 */
#include "screens/equipment/equipment_edit_controller.h"

#include <fmt/format.h>

#include "app/base/sound_manager.h"
#include "progression/equipment/equipment_model.h"
#include "screens/equipment/equipment_look.h"
#include "screens/equipment/equipment_select_controller.h"
#include "ui/ui_manager.h"

void EquipmentEditListItem::UpdateView(const TblUserDeckEquipment& slot,
                                       std::function<void(const TblUserDeckEquipment&)> onClick) {
  const MstEquipment* piece = slot.mstEquipment();
  // The name is not among these: it stays on to say that the slot is empty.
  for (SceneObject* part : {&image->object(), &explanation->object(), &*stars})
    part->SetActive(piece != nullptr);
  emptyMark->SetActive(piece == nullptr);
  if (piece != nullptr) {
    itemName->text = EquipmentModel::GetName(piece->id);
    explanation->text = EquipmentModel::GetExplanation(*piece, slot.tblEquipment()->num);
    ShowEquipment(*piece, *image, *stars);
  } else {
    itemName->text = "装備していません";
  }
  // Rows are filled again on every return. The old handler must go, or one press would open the
  // choice twice. The slot is captured by copy, as the caller's reference need not outlast this
  // call.
  button->onClick.Unsubscribe(*this);
  button->onClick.Subscribe(*this, [slot, onClick = std::move(onClick)] { onClick(slot); });
}

void EquipmentEditController::Show(const std::any& data) {
  BaseTitlePageController::Show(data);
  arg = std::any_cast<Argument>(data);
  UpdateView(arg.deckId);
}

void EquipmentEditController::OnBack() {
  BaseTitlePageController::OnBack();
  UpdateView(arg.deckId);
}

void EquipmentEditController::UpdateView(int deckId) {
  heading->text = fmt::format("デッキ{}の軍備", deckId);
  for (const TblUserDeckEquipment& slot : EquipmentModel::GetEquipmentsAreEquippedWith(deckId)) {
    listParent->child(slot.index)
        .Get<EquipmentEditListItem>()
        ->UpdateView(slot, Bind(*this, &EquipmentEditController::OnClickListItem));
  }
}

void EquipmentEditController::OnClickListItem(const TblUserDeckEquipment& slot) {
  SoundManager::instance()->PlaySEByRandomChannel(SEData::Decide);
  UIManager::instance()->ShowPage("EquipmentSelect",
                                  EquipmentSelectController::Argument::ForSlot(slot.deck_id, slot.index));
}
