/*
 * Builds the page where a deck is chosen and a battle started. Tabs for the decks run along the
 * top, the cards of a deck fill the middle, and below them stand the equipment plate and the
 * action buttons. The controller is added before the rest because the builders store their pieces
 * in it and bind buttons to its methods. Card faces come from a template that the controller
 * receives.
 */
#include "scenes/title/deck_select_page.h"

#include <fmt/format.h>

#include "progression/cards/player_card_data_model.h"
#include "progression/equipment/equipment_model.h"
#include "scenes/theme/theme.h"
#include "scenes/title/unit_card.h"
#include "screens/deck/deck_select_page_controller.h"

using namespace theme;

namespace {

using DeckPage = DeckSelectPageController;

// Shared by the equipment plate, the row of actions and the margin below the cards, so that the
// lower pieces line up and the cards end one GRID above them.
constexpr float LOWER_HEIGHT = 176;

void BuildDeckTabs(DeckPage& decks, SceneObject& area) {
  // A tab takes 192 and a gap 8, so five need 992 of the 1016; a sixth would not fit. The row ends
  // 72 below the area's top, which is where the well of cards begins.
  decks.buttonFrame = Row(area, "Decks", At(anchor::TOP_RIGHT, {-GRID, -2 * GRID}, {1016, 56}), GRID);
  // Deck ids start at 1, and they go into both the object's name and the label.
  for (int id = 1; id <= PlayerCardDataModel::DECK_COUNT; ++id) {
    SceneObject& tab =
        Surface(*decks.buttonFrame, fmt::format("Deck{}", id), "theme/tab_off", Sized({192, 56})).object();
    Sounding(MakeButton(tab));
    // The lit picture is a child that covers the unlit tab entirely, so switching this child off
    // brings back the unlit look.
    Surface(tab, "DeckSelect", "theme/tab_on");
    Label(tab, "Text", fmt::format("デッキ{}", id), Fill({12, 6, 12, 2}), BUTTON);
  }
}

void BuildCards(DeckPage& decks, SceneObject& area) {
  SceneObject& well = Well(area, "Cards", Fill({0, 9 * GRID, 0, LOWER_HEIGHT + GRID}));
  decks.scroll = HorizontalList(well, Fill({GRID, 2 * GRID, GRID, 0}), 2 * GRID);
  decks.scroll->childAlignment = HorizontalChildAlighment::Upper;
  decks.cardTemplate = {"Card", [](SceneObject& card) { unit_card::AddCount(unit_card::AddFace(card)); }};
}

void BuildEquipment(DeckPage& decks, SceneObject& area) {
  SceneObject& plate = Plate(area, "Equipment", At(anchor::BOTTOM_LEFT, {0, 0}, {584, LOWER_HEIGHT}));
  Label(plate, "Heading", "軍備", At(anchor::TOP_LEFT, {3 * GRID, -2 * GRID}, {200, 48}), HEADING.Left());
  auto& edit =
      theme::Button(plate, "EditButton", "軍備変更", At(anchor::TOP_RIGHT, {-2 * GRID, -12}, {176, 56}),
                    Bind(decks, &DeckPage::OnClickEquipmentEdit), Tone::Back);
  decks.equipmentButton = Sounding(edit);

  const Spot slot_band = BottomBand(2 * GRID, 84, 2 * GRID);
  SceneObject& slots = Row(plate, "Slots", slot_band, GRID);
  // The icons are stored in slot order, so their index is the slot's index. The wells all share
  // the name "Slot" and cannot be told apart by it.
  for (int i = 0; i < EquipmentModel::SLOT_COUNT; ++i) {
    decks.equipmentIcons.emplace_back(
        BundleIcon(Well(slots, "Slot", Sized({84, 84})), "Icon", Fill(Insets::All(4))));
  }

  // The cover takes the same band as the slots and so hides exactly them, while the heading and
  // the edit button stay free. The notice hangs on the cover and comes and goes with it.
  Image& cover = Surface(plate, "Lock", "theme/rounded", slot_band);
  cover.color = palette::NIGHT;
  SceneObject& notice = Row(cover.object(), "Notice", Fill(), GRID);
  Icon(notice, "Icon", "icons/lock", Sized({48, 48}));
  Label(notice, "Text", "「拠点強化」で解放できます", Sized({256, 32}), CAPTION);
  decks.equipmentLock = cover.object();
}

void BuildActions(DeckPage& decks) {
  // This row hangs on the page and not on the content area, so the offset repeats that area's
  // margins: 16 from the right and 88 + 8 = 96 from the bottom. The row thus lines up with the
  // equipment plate.
  const Spot corner = At(anchor::BOTTOM_RIGHT, {-2 * GRID, FOOTER_HEIGHT + GRID}, {504, LOWER_HEIGHT});
  SceneObject& row = Row(decks.object(), "Footer", corner);
  Sounding(theme::Button(row, "EditButton", "デッキ編集", Sized({208, 80}),
                         Bind(decks, &DeckPage::OnClickDeckEdit), Tone::Back));

  // The controller keeps this holder and not the button inside it. The guide arrow hangs on the
  // holder too, so both follow when it is switched off or moved.
  decks.startButton = Node(row, "Button", Sized({272, 112}));
  auto& start =
      theme::Button(*decks.startButton, "Button", "出撃", Fill(), Bind(decks, &DeckPage::OnClickStartBattle));
  LabelOf(Sounding(start)).fontSize = DISPLAY.size;
  LabelOf(start).outlineWidth = DISPLAY.outline;
  decks.tutorialArrow = GuideArrow(*decks.startButton);
}

}  // namespace

void BuildDeckSelectPage(UIManager& stack) {
  SceneObject& page = Page(stack, "DeckSelect");
  auto& decks = page.Add<DeckPage>();
  decks.isShowTitle = true;
  decks.titleText = "デッキ選択";
  Backdrop(page);
  Sounding(BackButton(page, Bind(decks, &DeckPage::OnClickBackButton)), SEData::Cancel);

  SceneObject& area = Node(page, "Content", PAGE_AREA);
  BuildDeckTabs(decks, area);
  BuildCards(decks, area);
  BuildEquipment(decks, area);
  BuildActions(decks);
}
