/*
 * Lists the owned equipment as pooled tiles and keeps the current choice, which starts as the
 * piece the slot holds. Show and OnBack both set arg and then call Fill, which needs the pool that
 * OnPreShow makes. A tile reports a tap through OnSelectedItem, which keeps the choice and redraws
 * its description. The database is not written until OnClickBack puts the choice into a copy of
 * the slot.
 */
#include "screens/equipment/equipment_select_controller.h"

#include "data/data_services2.h"
#include "progression/equipment/equipment_model.h"
#include "screens/equipment/equipment_look.h"

namespace {

constexpr int TILES_PER_FRAME = 10;

}  // namespace

EquipmentSelectController::Argument EquipmentSelectController::Argument::ForSlot(int deck_id, int index) {
  using Slot = TblUserDeckEquipment;
  // For a deck whose slot 0 holds 5 while the rest hold 0 and 9, index 0 gives the slot with 5,
  // and others are the rows with 0 and 9.
  const Slot slot = EquipmentModel::GetEquipmentsAreEquippedWith(deck_id).at(index);
  return {slot, UserDB()
                    .Table<Slot>()
                    .Where(&Slot::deck_id, deck_id)
                    .Where(&Slot::equipment_id, Is::NotEqual, slot.equipment_id)
                    .OrderBy(&Slot::index)
                    .ToList()};
}

void EquipmentSelectController::OnPreShow(const std::any& /*data*/) {
  // The pool outlives a showing, so a later one reuses its tiles and starts no second preload.
  if (pool) return;
  pool.emplace(prefab, object());
  _preparation.Start(pool->Preload(UserDB().Table<TblEquipment>().Count(), TILES_PER_FRAME));
}

void EquipmentSelectController::Show(const std::any& data) {
  BaseTitlePageController::Show(data);
  arg = std::any_cast<Argument>(data);
  Fill();
}

void EquipmentSelectController::OnBack() {
  BaseTitlePageController::OnBack();
  // The deck's slots may have been changed since the page was left.
  arg = Argument::ForSlot(arg.equipment.deck_id, arg.equipment.index);
  Fill();
}

void EquipmentSelectController::Fill() {
  // Tiles still in the grid go back first, or a second Fill would list each piece twice.
  ReturnTiles();
  const std::vector<TblEquipment> owned = UserDB().Table<TblEquipment>().ToList();
  for (const TblEquipment& piece : owned)
    pool->Rent(*parent).UpdateView(*this, piece, arg.others, piece.id == arg.equipment.equipment_id);
  emptyNote->SetActive(owned.empty());
  const TblEquipment* worn = arg.equipment.tblEquipment();
  // Goes through the same method as a tap, so leaving without one stores the piece already worn.
  OnSelectedItem(worn != nullptr ? std::optional(*worn) : std::nullopt);
}

void EquipmentSelectController::ReturnTiles() {
  for (const Ref<SceneObject>& tile : parent->ChildList())
    pool->Return(*tile->Get<EquipmentSelectListItem>());
}

void EquipmentSelectController::OnSelectedItem(const std::optional<TblEquipment>& equipment) {
  selectedEquipment = equipment;
  const MstEquipment* piece = equipment ? equipment->mstEquipment() : nullptr;
  itemName->text = piece != nullptr ? EquipmentModel::GetName(piece->id) : "";
  explanation->text = piece != nullptr ? EquipmentModel::GetExplanation(*piece, equipment->num) : "";
  image->object().SetActive(piece != nullptr);
  stars->SetActive(piece != nullptr);
  noChoiceNote->SetActive(piece == nullptr);
  if (piece != nullptr) ShowEquipment(*piece, *image, *stars);
}

void EquipmentSelectController::OnClickBack() {
  TblUserDeckEquipment slot = arg.equipment;
  slot.equipment_id = selectedEquipment ? selectedEquipment->id : 0;
  UserDB().InsertOrReplace(slot);
  BaseTitlePageController::OnClickBack();
}
