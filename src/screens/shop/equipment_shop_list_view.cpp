/*
 * Draws one product of the equipment shop and ties its button to the purchase.
 */
#include "screens/shop/equipment_shop_list_view.h"

#include "data/user_data.h"
#include "progression/equipment/equipment_model.h"
#include "progression/equipment/equipment_shop_model.h"
#include "screens/equipment/equipment_look.h"

void EquipmentShopListView::UpdateView(const TblEquipmentShopDailyHistory& product,
                                       std::function<void(const MstEquipment&)> onClick) {
  const MstEquipment& piece = *product.mst();
  // With 2 copies owned, the name and explanation are those for 3.
  const int copies = EquipmentModel::GetCachedTblEquipment(piece.id)->num + 1;
  ShowEquipment(piece, *icon, *starParent);
  itemName->text = EquipmentModel::GetName(piece.id, copies);
  explanation->text = EquipmentModel::GetExplanation(piece, copies);

  const std::int64_t price = EquipmentShopModel::instance().GetCost(piece.id);
  buttonValue->text = std::to_string(price);
  button->interactable = UserData::CreateInstance().redDiamond() >= price;
  // Rows are reused, so the former subscription goes first, even if no new one follows; otherwise
  // a tap could still buy the earlier piece.
  button->onClick.Unsubscribe(*this);
  if (button->interactable)
    button->onClick.Subscribe(*this, [piece, onClick = std::move(onClick)] { onClick(piece); });
}
