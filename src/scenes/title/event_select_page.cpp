/*
 * Builds the page that lists events side by side, together with the quest panel that its
 * controller refers to. BuildEvent is handed over as a prefab and puts together one event, with a
 * poster at the left and a title and two buttons at the right. The buttons get no action here;
 * they are stored in the event's view. Scrolling the list updates the arrows at its two ends.
 */
#include "scenes/title/event_select_page.h"

#include "scenes/theme/theme.h"
#include "scenes/title/menu_page.h"
#include "scenes/title/quest_panel.h"
#include "screens/event/event_select_controller.h"
#include "ui/widgets/scroll_hints.h"

using namespace theme;

namespace {

constexpr Vec2 POSTER{288, 365};
constexpr Vec2 ACTION{160, 72};

void BuildPoster(EventSelectListView& view, SceneObject& panel) {
  view.image = BundleIcon(panel, "Poster", At(anchor::LEFT, {2 * GRID, 0}, POSTER));
  // The cover is a child of the poster, so it darkens the picture alone and leaves the title and
  // the buttons clear.
  Image& cover = Surface(view.image->object(), "Lock", "theme/rounded");
  cover.color = palette::SHADE.WithAlpha(0.45f);
  Icon(cover.object(), "Icon", "icons/lock", Sized({96, 96}));
  view.lockObject = cover.object();
}

::Button& DiamondButton(SceneObject& column) {
  ::Button& button = Sounding(theme::Button(column, "DiamondButton", "", Sized(ACTION), {}, Tone::Back));
  // Moves the button's own label to start 64 from the left, which makes room for the currency
  // icon.
  Put(LabelOf(button).object(), Fill({8 * GRID, 4, 2 * GRID, GRID}));
  Icon(button.object(), "Icon", CurrencyArt(Currency::RedDiamond), At(anchor::LEFT, {3 * GRID, 2}, {44, 44}));
  // The negative distance lifts the band out of the button: 28 high and 28 up, the caption rests
  // right on the top edge.
  Label(button.object(), "Caption", "解放する", TopBand(-28, 28), SMALL.In(palette::GOLD));
  return button;
}

void BuildEvent(SceneObject& object) {
  // The height is 365 + 56 = 421, which leaves 28 above and below the centred poster. The width is
  // the adapter's own constant, so the list and its panels agree on it.
  object.transform().set_size({EventListAdapter::PANEL_WIDTH, POSTER.y + 7 * GRID});
  auto& view = object.Add<EventSelectListView>();
  SceneObject& panel = Panel(object, "Panel", Fill());
  BuildPoster(view, panel);

  SceneObject& side = Node(panel, "Side", At(anchor::RIGHT, {-2 * GRID, 0}, {ACTION.x, POSTER.y}));
  Icon(side, "Emblem", "icons/event", At(anchor::TOP, {0, -GRID}, {80, 80}));
  view.title = Label(side, "Title", "", TopBand(12 * GRID, 48), HEADING);
  Icon(side, "Divider", "theme/divider", TopBand(18 * GRID, 16));
  // Aligned to the bottom, the two buttons take 72 + 8 + 72 = 152 of the side's 365 and leave the
  // top to the emblem and the title.
  SceneObject& actions = theme::Column(side, "Actions", Fill(), GRID, anchor::BOTTOM);
  view.diamondButton = DiamondButton(actions);
  view.button = Sounding(theme::Button(actions, "EnterButton", "挑戦する", Sized(ACTION), {}));
}

void BuildEvents(EventSelectController& events, SceneObject& area) {
  SceneObject& frame = Well(area, "Events", Fill({9 * GRID, 0, 0, 0}));
  events.scroll = HorizontalList(frame, Fill(Insets::All(4)), 2 * GRID);
  events.prefab = {"Event", BuildEvent};
  events.emptyNote = Label(frame, "Empty", "開催中のイベントはありません", Fill(), CAPTION).object();

  ScrollView& list = events.scroll->scroll();
  SceneObject& left = ScrollHint(frame, anchor::LEFT);
  SceneObject& right = ScrollHint(frame, anchor::RIGHT);
  // The lambda outlives this function. What it captures are references to scene objects and not to
  // locals, so the hints must live as long as the list can report scrolling.
  list.onValueChanged.Subscribe([&](Vec2 position) { ShowScrollHints(list, position, left, right); });
}

}  // namespace

void BuildEventSelectPage(UIManager& stack) {
  auto& events = BuildMenuPage<EventSelectController>(stack, "EventSelect", "イベント");
  BuildEvents(events, Node(events.object(), "Content", PAGE_AREA));
  // The quest panel hangs on the page itself, next to the content area, so the margins of that
  // area do not apply to it.
  events.questSelect = BuildQuestPanel(events.object());
}
