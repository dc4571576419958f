/*
 * Turns deck editor items into card views, for both the deck and the owned cards. `GetView` asks
 * the subclass's `LookOf` for the numbers and then binds the card's events to the page's handlers.
 * The owned list holds no free count of its own: it subtracts what the deck list holds at that
 * moment, so a change to the deck calls for a redraw of both.
 */
#include "screens/deck/deck_edit_card_adapters.h"

#include "engine/core/saturate.h"
#include "progression/cards/player_card_data_model.h"
#include "screens/cards/unit_card_view.h"

namespace {

// Less than this is a token amount: the unit fights with its weapon.
constexpr float CASTER_MAGIC_ATTACK = 3;

void ShowCaption(ToggleUnitCardInfo& caption, ToggleUnitCardInfo::Type type, const TblUserUnit& owned) {
  const auto stats = PlayerCardDataModel::LoadMstUnitLevelParameter(owned.unit_level, owned.unit_id).value();
  // One attack figure is shown, never a sum: magic of 3 or more wins even over a higher weapon
  // attack, while 2.9 gives way to it.
  const float attack = stats.magic_attack >= CASTER_MAGIC_ATTACK ? stats.magic_attack : stats.attack;
  caption.UpdateView(type, stats.life, TruncateToInt32(attack), stats.level);
}

void Rebind(Event<>& event, UnitCardView& card, const DeckEditCardAdapter::Handler& handler,
            DeckEditCardAdapter::ClickArgument argument) {
  // Views are reused for other items. Without this, a tap would also report the unit that the card
  // showed before.
  event.Unsubscribe(card);
  // Handler and argument are copied, so a handler or count that changes later takes effect when
  // the view is next filled.
  if (handler) event.Subscribe(card, [handler, argument = std::move(argument)] { handler(argument); });
}

}  // namespace

int DeckEditCardAdapter::IndexOfUnit(int unit_id) const {
  const auto found =
      std::ranges::find(objects(), unit_id, [](const auto& item) { return item.mstUnit.unit_id; });
  return found != end() ? static_cast<int>(found - begin()) : -1;
}

SceneObject& DeckEditCardAdapter::GetView(int pos, Ref<SceneObject> view) {
  if (!view) view = Instantiate(rowTemplate);
  SceneObject& face = view->child(0);
  view->name = face.name = "Card_" + std::to_string(pos);

  const EditPageCardData& item = (*this)[pos];
  const MstUnit& unit = item.mstUnit;
  const Look look = LookOf(item);
  UnitCardView& card = *face.Get<UnitCardView>();
  card.UpdateView(unit.unit_id, unit.cost, unit.rarity, look.count);
  face.Find("New")->SetActive(look.isNew);
  ShowCaption(*face.Get<ToggleUnitCardInfo>(), infoType, item.tblUnit.value());
  Rebind(card.button->onClick, card, onClick, {unit, look.clickNum});
  Rebind(card.button->onLongPressed, card, onLongPress, {unit, look.longPressNum});
  return *view;
}

int DeckCardAdapter::CopiesOf(int unit_id) const {
  const int index = IndexOfUnit(unit_id);
  return index < 0 ? 0 : (*this)[index].tblUserDeck.value().num;
}

int DeckCardAdapter::Total() const {
  int total = 0;
  for (const EditPageCardData& item : objects()) total += item.tblUserDeck.value().num;
  return total;
}

std::vector<TblUserDeck> DeckCardAdapter::Rows() const {
  std::vector<TblUserDeck> rows;
  for (const EditPageCardData& item : objects()) rows.push_back(item.tblUserDeck.value());
  return rows;
}

// The count and the tap report the copies in the deck, while a long press reports the unit's
// level.
DeckEditCardAdapter::Look DeckCardAdapter::LookOf(const EditPageCardData& item) const {
  const int copies = item.tblUserDeck.value().num;
  return {
      .count = copies, .isNew = false, .clickNum = copies, .longPressNum = item.tblUnit.value().unit_level};
}

DeckEditCardAdapter::Look HaveCardAdapter::LookOf(const EditPageCardData& item) const {
  const TblUserUnit& owned = item.tblUnit.value();
  // With 3 owned and 2 in the deck, 1 is shown.
  return {.count = owned.num - deck->CopiesOf(owned.unit_id),
          .isNew = owned.is_new,
          .clickNum = 0,
          .longPressNum = owned.num};
}
