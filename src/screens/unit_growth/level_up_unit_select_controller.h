#pragma once

#include "screens/unit_growth/level_up_unit_list_adapter.h"
#include "ui/base_title_page_controller.h"
#include "ui/preparation.h"
#include "ui/widgets/sort_button_view.h"

// The page "LevelUpUnitSelect": every owned unit in a grid, to choose the one to grow. A visit begins sorted
// by rarity; coming back to the page keeps the player's order.
class LevelUpUnitSelectController final : public BaseTitlePageController, public IUIPageLoadAsync {
 public:
  Ref<LevelUpUnitListAdapter> adapter;
  Ref<SortButtonView> sortButton;

  void OnClickItemList();

  void Created() override;
  bool isDone() const override { return _preparation.isDone(); }
  void OnPreShow(const std::any& data) override;
  void Show(const std::any& data) override;
  void OnBack() override;
  void Hide() override { adapter->Clear(); }

 private:
  void OnChangeSort(SortButtonView::SortType sortType);
  void OnClickCard(const TblUserUnit& unit);

  Preparation _preparation;
};
