/*
 * Builds the deck editing page: a shelf for the deck above a shelf of owned cards, with a column
 * of tools and the save button at the right. BuildMenuPage supplies the editor first, because the
 * builders store their pieces in its fields. The editor in turn hears of scrolling on either shelf
 * and of clicks on save. Cards are not made while the page is built; BuildCard is handed over as
 * the template for them.
 */
#include "scenes/title/deck_edit_page.h"

#include "scenes/theme/theme.h"
#include "scenes/title/menu_page.h"
#include "scenes/title/unit_card.h"
#include "screens/deck/deck_edit_page_controller.h"
#include "ui/widgets/button_sound_component.h"

using namespace theme;

namespace {

using Editor = DeckEditPageController;

// The width of the right-hand column. The tools, the save button and the right margin of the
// shelves all depend on it, so a change moves them together.
constexpr float SIDE_WIDTH = 256;
constexpr float SHELF_HEIGHT = 232;

// A titled list of cards.
struct Shelf {
  // These are references to parts that the scene holds. A Shelf just carries them from BuildShelf
  // to the editor's fields.
  Text& heading;
  HorizontalRecycledListView& list;
  SceneObject &left, &right;
};

void BuildCard(SceneObject& row) {
  // The row is higher than the card by FOOT. The face is anchored at the top, which leaves that
  // strip free below it.
  row.transform().set_size(unit_card::SIZE + Vec2(0, unit_card::FOOT));
  UnitCardView& card = unit_card::AddFace(Node(row, "Card", At(anchor::TOP, {0, 0}, unit_card::SIZE)));
  unit_card::AddCount(card);
  unit_card::AddCaption(card);
  unit_card::AddButton(card);
  Badge(card.object(), "New", "NEW", At(anchor::TOP_RIGHT, {2, 2}, {60, 28}));
}

Shelf BuildShelf(SceneObject& parent, std::string name, const Spot& spot, std::string title,
                 std::string advice) {
  SceneObject& well = Well(parent, std::move(name), spot);
  // Heading and advice share this one band, the first set to the left and the second to the right,
  // so together they must fit on a single line.
  const Spot top = TopBand(4, 32, 2 * GRID);
  Text& heading = Label(well, "Heading", std::move(title), top, BODY.In(palette::GOLD).Left());
  Label(well, "Advice", std::move(advice), top, CAPTION.Right());
  HorizontalRecycledListView& list = HorizontalList(well, Fill({4, 4 * GRID, 4, 4}));
  return {heading, list, ScrollHint(well, anchor::LEFT), ScrollHint(well, anchor::RIGHT)};
}

void BuildShelves(Editor& editor, SceneObject& area) {
  // The right margin is 264: the side column's 256 and one GRID of space. The left margin is 72.
  SceneObject& shelves = Node(area, "Cards", Fill({9 * GRID, 0, SIDE_WIDTH + GRID, 0}));
  const Shelf deck = BuildShelf(shelves, "Deck", TopBand(0, SHELF_HEIGHT), "", "タップでデッキから外す");
  editor.deckName = deck.heading;
  editor.deckCardScroll = deck.list;
  editor.deckViewScrollLeft = deck.left;
  editor.deckViewScrollRight = deck.right;
  deck.list.scroll().onValueChanged.Subscribe(editor, &Editor::OnDeckCardViewChangeScroll);

  const Shelf owned =
      BuildShelf(shelves, "Owned", BottomBand(0, SHELF_HEIGHT), "所持カード", "タップでデッキに入れる");
  editor.haveCardScroll = owned.list;
  editor.haveCardViewScrollLeft = owned.left;
  editor.haveCardViewScrollRight = owned.right;
  owned.list.scroll().onValueChanged.Subscribe(editor, &Editor::OnHaveCardViewChangeScroll);
  // One template is set for the whole editor, so a change to BuildCard is not confined to one
  // shelf.
  editor.cardTemplate = {"Card", BuildCard};
}

void BuildTools(Editor& editor, SceneObject& area) {
  SceneObject& panel = Panel(area, "Tools", At(anchor::TOP_RIGHT, {0, 0}, {SIDE_WIDTH, 368}));
  // Takes a distance down from the panel's top and negates it, since offsets count upwards. At 7 *
  // GRID the sort button covers 56 to 120, and the next caption starts at 136.
  const auto button_at = [](float y) { return At(anchor::TOP, {0, -y}, {208, 64}); };
  Label(panel, "SortCaption", "並び替え", TopBand(3 * GRID, 32), CAPTION);
  editor.sortButton = SortButton(panel, button_at(7 * GRID));
  // The page itself sounds for every sort.
  editor.sortButton->object().Get<ButtonSoundComponent>()->set_enabled(false);
  Label(panel, "InfoCaption", "カードの表示", TopBand(17 * GRID, 32), CAPTION);
  editor.infoButton = unit_card::CaptionButton(panel, button_at(21 * GRID));
  Icon(panel, "Divider", "theme/divider", TopBand(31 * GRID, 16, 3 * GRID));
  Label(panel, "Advice", "カードを長押しすると\n詳細を確認できます", BottomBand(4 * GRID, 64, 3 * GRID),
        CAPTION);
}

void BuildSave(Editor& editor, SceneObject& area) {
  SceneObject& frame = Node(area, "Save", At(anchor::BOTTOM_RIGHT, {0, 0}, {SIDE_WIDTH, 96}));
  // The editor keeps the label and not the button. The text starts empty, and the click goes to
  // OnClickSave.
  editor.saveLabel = LabelOf(theme::Button(frame, "Save", "", Fill(), Bind(editor, &Editor::OnClickSave)));
  editor.saveLabel->object().name = "CardNum";
  // Light on dark would lose the red of a deck that is too large.
  editor.saveLabel->color = palette::INK;
  editor.saveLabel->outlineColor = palette::TEXT;
}

}  // namespace

void BuildDeckEditPage(UIManager& stack) {
  auto& editor = BuildMenuPage<Editor>(stack, "DeckEdit", "デッキ編集");
  SceneObject& area = Node(editor.object(), "background", PAGE_AREA);
  BuildShelves(editor, area);
  BuildTools(editor, area);
  BuildSave(editor, area);
}
