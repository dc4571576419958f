#include "screens/unit_growth/level_up_unit_select_controller.h"

#include <algorithm>
#include <utility>

#include "app/base/sound_manager.h"
#include "progression/cards/player_card_data_model.h"
#include "screens/unit_growth/unit_level_up_detail_overlay_component.h"
#include "ui/ui_manager.h"

namespace {

int SortKey(const MstUnit& unit, SortButtonView::SortType type) {
  using enum SortButtonView::SortType;
  return type == Rarity ? unit.rarity : type == Cost ? unit.cost : unit.sort_type;
}

}  // namespace

void LevelUpUnitSelectController::OnClickItemList() {
  UIManager::instance()->ShowPage("ItemList");
  UIManager::instance()->HideOverlay();
}

void LevelUpUnitSelectController::Created() {
  sortButton->OnChangeSortType.Subscribe(*this, &LevelUpUnitSelectController::OnChangeSort);
  adapter->onClick = Bind(*this, &LevelUpUnitSelectController::OnClickCard);
}

void LevelUpUnitSelectController::OnPreShow(const std::any& /*data*/) {
  _preparation.Start(adapter->Preload(static_cast<int>(PlayerCardDataModel::LoadHaveCards().size())));
}

void LevelUpUnitSelectController::Show(const std::any& data) {
  BaseTitlePageController::Show(data);
  sortButton->SetSortType(SortButtonView::SortType::Rarity);
  adapter->content->transform().set_anchoredPosition(Vec2(0.0f));
}

void LevelUpUnitSelectController::OnBack() {
  BaseTitlePageController::OnBack();
  OnChangeSort(sortButton->GetSortType());
}

void LevelUpUnitSelectController::OnChangeSort(SortButtonView::SortType sortType) {
  std::vector<TblUserUnit> list = PlayerCardDataModel::LoadHaveCards();
  std::ranges::sort(list, {}, [sortType](const TblUserUnit& unit) {
    return std::pair(SortKey(unit.GetMstUnit(), sortType), unit.unit_id);
  });
  adapter->ReplaceList(std::move(list));
}

void LevelUpUnitSelectController::OnClickCard(const TblUserUnit& unit) {
  SoundManager::instance()->PlaySEByRandomChannel(SEData::Decide);
  UIManager::instance()->ShowOverlay(
      "UnitLevelUpDetail",
      UnitLevelUpDetailOverlayComponent::Argument{
          .current = PlayerCardDataModel::LoadMstUnitLevelParameter(unit.unit_level, unit.unit_id).value(),
          .next = PlayerCardDataModel::LoadMstUnitLevelParameter(unit.unit_level + 1, unit.unit_id),
          .unit = unit,
          .onClose = Bind(*this, &LevelUpUnitSelectController::OnBack)});
}
