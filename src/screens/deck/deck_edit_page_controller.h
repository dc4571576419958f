#pragma once

#include <map>

#include "app/base/sound_ids.h"
#include "screens/deck/deck_edit_card_adapters.h"
#include "ui/base_title_page_controller.h"
#include "ui/lists/recycled_list_view.h"
#include "ui/widgets/sort_button_view.h"

// The page "DeckEdit". Taps move copies between the owned cards and the current deck, without any limit; only
// saving asks for the right number of cards. Changes that were not saved are dropped when the page is left.
class DeckEditPageController final : public BaseTitlePageController {
 public:
  using ClickArgument = DeckEditCardAdapter::ClickArgument;
  using DeckCardAdapter = ::DeckCardAdapter;
  using HaveCardAdapter = ::HaveCardAdapter;

  // A deck is saved with exactly this many cards.
  int maxDeckNum = 15;
  BGMData bgm = BGMData::UI;
  Template cardTemplate;
  Ref<HorizontalRecycledListView> haveCardScroll, deckCardScroll;
  Ref<SceneObject> haveCardViewScrollLeft, haveCardViewScrollRight, deckViewScrollLeft, deckViewScrollRight;
  Ref<SortButtonView> sortButton;
  Ref<ToggleUnitCardInfoButton> infoButton;
  Ref<Text> deckName, saveLabel;

  void Created() override;
  void Show(const std::any& data) override;
  void Hide() override;
  // Starts afresh, since another deck may have become the current one meanwhile.
  void OnBack() override;

  void OnClickSave();
  void OnHaveCardViewChangeScroll(Vec2 position);
  void OnDeckCardViewChangeScroll(Vec2 position);

 private:
  void Connect(DeckEditCardAdapter& adapter, void (DeckEditPageController::*onClick)(const ClickArgument&));
  void LoadCards();
  EditPageCardData ItemOf(const TblUserDeck& row) const;
  void SortCard(CardSortType order);
  void Arrange(CardSortType order);
  void OnClickHaveCard(const ClickArgument& arg);
  void OnClickDeckCard(const ClickArgument& arg);
  void OnLongPressed(const ClickArgument& arg);
  void OnInfoTypeChange(ToggleUnitCardInfo::Type type);
  void UpdateView();
  void UpdateSaveLabel();

  std::shared_ptr<DeckCardAdapter> deckAdapter = std::make_shared<DeckCardAdapter>();
  std::shared_ptr<HaveCardAdapter> haveAdapter = std::make_shared<HaveCardAdapter>(deckAdapter);
  std::map<int, TblUserUnit> haveCardMap;
  // The deck that the lists were filled from.
  int _deckId = 0;
};
