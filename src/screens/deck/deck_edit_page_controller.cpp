/*
 * Runs the deck editor on two lists that are filled together from stored rows. `LoadCards` builds
 * them, taps change the copy counts in the deck list, and `UpdateView` redraws both lists and the
 * total. Storage sees none of this until `OnClickSave` hands over the deck list's rows. `_deckId`
 * is fixed at loading, so new rows and equipment bonuses belong to the deck on show. Coming back
 * to the page loads everything again, which drops unsaved taps.
 */
#include "screens/deck/deck_edit_page_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/base/sound_manager.h"
#include "app/base/storage_failure.h"
#include "battle/skills/unit_parameter_skill_controller.h"
#include "progression/cards/multiple_deck_manager.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/equipment/equipment_model.h"
#include "screens/cards/card_detail_controller.h"
#include "ui/ui_manager.h"
#include "ui/widgets/scroll_hints.h"

namespace {

void Play(SEData effect) { SoundManager::instance()->PlaySEByRandomChannel(effect); }

// Pairs compare by their first number, then by the second. By cost, unit 20 at cost 2 comes before
// unit 12 at cost 3, and equal costs fall back on the unit id. By card type, the tie is broken by
// rarity instead.
std::pair<int, int> SortKey(const MstUnit& unit, CardSortType order) {
  if (order == CardSortType::CardType) return {unit.sort_type, unit.rarity};
  return {order == CardSortType::Cost ? unit.cost : unit.rarity, unit.unit_id};
}

// Works on a copy, since `Clear` empties the adapter. The items move whole, deck rows included, so
// edits not yet saved survive a change of order. The sort is stable: units alike in type and
// rarity keep the order they had.
void Sort(DeckEditCardAdapter& adapter, CardSortType order) {
  std::vector<EditPageCardData> items = adapter.objects();
  std::ranges::stable_sort(items, {}, [order](const auto& item) { return SortKey(item.mstUnit, order); });
  adapter.Clear();
  adapter.AddRange(items);
}

// The card detail works out its bonuses from these skills, and destroys their holder when it closes.
SceneObject& MakeEquipmentSkills(Scene& scene, int deck_id) {
  SceneObject& holder = scene.Add("Equipments");
  for (const TblUserDeckEquipment& slot : EquipmentModel::GetEquipmentsAreEquippedWith(deck_id)) {
    // An empty slot has no piece and adds no skill. The owned row is read only after this check.
    if (const MstEquipment* piece = slot.mstEquipment())
      UnitParameterSkillController::AddComponent(holder, *piece, slot.tblEquipment()->num);
  }
  return holder;
}

}  // namespace

void DeckEditPageController::Created() {
  Connect(*haveAdapter, &DeckEditPageController::OnClickHaveCard);
  Connect(*deckAdapter, &DeckEditPageController::OnClickDeckCard);
  sortButton->OnChangeSortType.Subscribe(*this, &DeckEditPageController::SortCard);
  infoButton->onChangeUnitCardInfoType.Subscribe(*this, &DeckEditPageController::OnInfoTypeChange);
}

void DeckEditPageController::Connect(DeckEditCardAdapter& adapter,
                                     void (DeckEditPageController::*onClick)(const ClickArgument&)) {
  adapter.rowTemplate = cardTemplate;
  adapter.onClick = Bind(*this, onClick);
  adapter.onLongPress = Bind(*this, &DeckEditPageController::OnLongPressed);
}

void DeckEditPageController::Show(const std::any& data) {
  BaseTitlePageController::Show(data);
  SoundManager::instance()->PlayBGM(bgm, false, true);
  haveCardScroll->SetAdapter(haveAdapter);
  deckCardScroll->SetAdapter(deckAdapter);
  LoadCards();
  sortButton->SetSortType(CardSortType::Rarity);
  haveCardScroll->scroll().set_horizontalNormalizedPosition(0);
  deckCardScroll->scroll().set_horizontalNormalizedPosition(0);
}

// Every page hears `Hide` when the player goes back, this one too when it was not on show.
void DeckEditPageController::Hide() {
  if (object().activeSelf()) StoreIfPossible("taking the new marks off", PlayerCardDataModel::ClearNewMarks);
}

// Unlike `Show`, this keeps the order that the player had chosen and does not send the lists back
// to their start.
void DeckEditPageController::OnBack() {
  BaseTitlePageController::OnBack();
  SoundManager::instance()->PlayBGM(bgm, false, true);
  LoadCards();
  Arrange(sortButton->GetSortType());
}

void DeckEditPageController::LoadCards() {
  _deckId = MultipleDeckManager::instance()->GetDeckId();
  deckName->text = fmt::format("デッキ{}", _deckId);
  const std::vector<TblUserDeck> deck = PlayerCardDataModel::GetDeckOrStarter(_deckId);

  // Emptied first: should the deck fail to load, there is nothing of the last one left to save.
  deckAdapter->Clear();
  haveAdapter->Clear();
  haveCardMap.clear();
  std::vector<EditPageCardData> owned_items, deck_items;
  for (const TblUserUnit& owned : PlayerCardDataModel::LoadHaveCards()) {
    haveCardMap.emplace(owned.unit_id, owned);
    // The owned item gets a copy of the deck row as it was loaded. Taps don't update it; the free
    // count is worked out from the deck list instead.
    const auto row = std::ranges::find(deck, owned.unit_id, &TblUserDeck::unit_id);
    owned_items.push_back(
        {owned.GetMstUnit(), row != deck.end() ? std::optional(*row) : std::nullopt, owned});
  }
  // Has to follow the loop above, because `ItemOf` looks up the owned row in the finished map.
  for (const TblUserDeck& row : deck) deck_items.push_back(ItemOf(row));
  // The deck goes in before the owned cards, whose counts are worked out from it.
  deckAdapter->AddRange(deck_items);
  haveAdapter->AddRange(owned_items);
  UpdateSaveLabel();
}

// Throws `std::out_of_range` for a unit that is not among the owned cards.
EditPageCardData DeckEditPageController::ItemOf(const TblUserDeck& row) const {
  return {PlayerCardDataModel::GetCachedMstUnit(row.unit_id), row, haveCardMap.at(row.unit_id)};
}

void DeckEditPageController::SortCard(CardSortType order) {
  Play(SEData::Decide);
  Arrange(order);
}

void DeckEditPageController::Arrange(CardSortType order) {
  Sort(*deckAdapter, order);
  Sort(*haveAdapter, order);
}

// Adds one copy. A unit new to the deck gets a row with 1; a listed one goes up until it reaches
// the owned number. With 2 owned, a third tap changes nothing.
void DeckEditPageController::OnClickHaveCard(const ClickArgument& arg) {
  Play(SEData::Card);
  const int unit_id = arg.unit.unit_id;
  if (const int index = deckAdapter->IndexOfUnit(unit_id); index < 0) {
    deckAdapter->Add(ItemOf(PlayerCardDataModel::CreateInstance(_deckId, unit_id, 1)));
  } else if (int& copies = (*deckAdapter)[index].tblUserDeck.value().num;
             copies < haveCardMap.at(unit_id).num) {
    ++copies;
  }
  UpdateView();
}

void DeckEditPageController::OnClickDeckCard(const ClickArgument& arg) {
  Play(SEData::Card);
  const int index = deckAdapter->IndexOfUnit(arg.unit.unit_id);
  int& copies = (*deckAdapter)[index].tblUserDeck.value().num;
  if (copies > haveCardMap.at(arg.unit.unit_id).num) return;
  // The last copy takes the whole item with it, so no row with 0 copies is left to be saved.
  // `copies` refers into that item and must not be used after this.
  if (--copies == 0) deckAdapter->RemoveAt(index);
  UpdateView();
}

void DeckEditPageController::OnLongPressed(const ClickArgument& arg) {
  Play(SEData::Window);
  // The level is looked up by unit. `arg.num` won't do here, as it is a level from the deck list
  // but an owned number from the other.
  const int level = PlayerCardDataModel::LoadMstUnitLevelParameter(arg.unit.unit_id).value().level;
  UIManager::instance()->ShowOverlay(
      "CardDetail",
      CardDetailController::CardDetailDataArguments{
          .mstUnit = arg.unit, .level = level, .equipments = MakeEquipmentSkills(object().scene(), _deckId)});
}

void DeckEditPageController::OnClickSave() {
  // Copies are counted, not rows: five units with three copies each make 15. Too few cards are
  // turned down just like too many, and the page stays open with the edits intact.
  if (deckAdapter->Total() != maxDeckNum) {
    Play(SEData::DeckError);
    UIManager::instance()->ShowDialog(fmt::format("デッキの枚数を{}枚にしてください。", maxDeckNum), {},
                                      "はい");
    return;
  }
  Play(SEData::Decide);
  // Stored before leaving: if this throws, the page is still open and the edited lists are still
  // there.
  PlayerCardDataModel::UpdateDeckData(deckAdapter->Rows());
  UIManager::instance()->Back();
}

void DeckEditPageController::OnInfoTypeChange(ToggleUnitCardInfo::Type type) {
  haveAdapter->infoType = deckAdapter->infoType = type;
  UpdateView();
}

void DeckEditPageController::OnHaveCardViewChangeScroll(Vec2 position) {
  ShowScrollHints(haveCardScroll->scroll(), position, *haveCardViewScrollLeft, *haveCardViewScrollRight);
}

void DeckEditPageController::OnDeckCardViewChangeScroll(Vec2 position) {
  ShowScrollHints(deckCardScroll->scroll(), position, *deckViewScrollLeft, *deckViewScrollRight);
}

// Taps change a count inside an item, which the adapter does not hear about, so the views are
// refreshed by hand. Both lists need it, since one more copy in the deck is one less free.
void DeckEditPageController::UpdateView() {
  haveCardScroll->ForceUpdateViews();
  deckCardScroll->ForceUpdateViews();
  UpdateSaveLabel();
}

void DeckEditPageController::UpdateSaveLabel() {
  const int total = deckAdapter->Total();
  // Only a surplus turns red: 16 of 15 does, 14 of 15 does not.
  saveLabel->text = total > maxDeckNum
                        ? fmt::format("デッキ保存(<color=#FF0000>{}</color>/{})", total, maxDeckNum)
                        : fmt::format("デッキ保存({}/{})", total, maxDeckNum);
}
