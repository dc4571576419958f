/*
 * Builds the quest list as an inactive object that covers its page: a side panel with title, star
 * legend and return button, and beside it the difficulty tabs over the list. The controller
 * receives the parts that it has to fill or switch. No row is built here; the controller gets
 * BuildRow as the recipe for its list. The constants below keep list and tabs clear of the header,
 * the footer and the side panel.
 */
#include "scenes/title/quest_panel.h"

#include <utility>

#include "scenes/theme/theme.h"

using namespace theme;

namespace {

constexpr float SIDE_WIDTH = 288;
constexpr float TAB_HEIGHT = 56;
constexpr float TOP = HEADER_HEIGHT + GRID;
constexpr float LIST_LEFT = SIDE_WIDTH + 3 * GRID;
// Insets from left, top, right and bottom. The top one is where the tabs end, as they start at
// TOP. The well and the scrolling list share this spot, so they cover each other exactly.
constexpr Spot LIST = Fill({LIST_LEFT, TOP + TAB_HEIGHT, 2 * GRID, FOOTER_HEIGHT + GRID});

// The caption is set to the left and the value to the right of one pill; `x` is the pill's
// distance from the plate's left edge.
Text& Time(SceneObject& row, std::string name, std::string caption, float x) {
  SceneObject& pill = Pill(row, std::move(name), At(anchor::BOTTOM_LEFT, {x, 3 * GRID}, {208, 36}));
  Label(pill, "Caption", std::move(caption), Fill({2 * GRID, 0, 0, 0}), CAPTION.Left());
  return Label(pill, "Value", "", Fill({10 * GRID, 0, 2 * GRID, 0}), BODY.Right());
}

void BuildRow(SceneObject& row) {
  // The height comes from the controller, so the row and the controller can't disagree about it.
  row.transform().set_size({776, QuestSelectViewController::ROW_HEIGHT});
  // Insets of 4 above and below leave 8 between the plates of two rows that touch.
  SceneObject& plate = Plate(row, "Quest", Fill({0, 4, 0, 4}));
  auto& view = plate.Add<QuestListItemView>();
  view.button = Sounding(MakeButton(plate));
  view.image = BundleIcon(plate, "Scenery", Fill(Insets::All(GRID)));
  // The scenery has to fill the plate whatever the proportions of its picture.
  view.image->preserveAspect = false;
  view.title =
      Label(plate, "Title", "", At(anchor::TOP_LEFT, {3 * GRID, -3 * GRID}, {584, 48}), TITLE.Left());
  view.bestTime = Time(plate, "BestTime", "ベスト", 23 * GRID);
  view.targetTime = Time(plate, "TargetTime", "目標", 50 * GRID);

  // The right end stays clear: events and weekdays have their emblem there.
  SceneObject& stars = Pill(plate, "Stars", At(anchor::BOTTOM_LEFT, {3 * GRID, 2 * GRID}, {152, 52}));
  SceneObject& line = Row(stars, "Line", Fill(), 0);
  // Runs over the view's own slots by reference, so each slot gets its star and their number is
  // set in one place, the view.
  for (Ref<Toggle>& star : view.stars) star = Star(line, "Star", Sized({44, 44}));
}

void BuildStarLegend(SceneObject& side) {
  // Raised by 13 grid steps to leave room for the return button below.
  SceneObject& well = Well(side, "Legend", BottomBand(13 * GRID, 208, 3 * GRID));
  Label(well, "Heading", "★の獲得条件", TopBand(2 * GRID, 28), CAPTION);
  SceneObject& lines = theme::Column(well, "Lines", Fill({0, 6 * GRID, 0, GRID}), GRID);
  for (const char* condition : {"クエストをクリア", "拠点がノーダメージ", "目標タイム以内"}) {
    SceneObject& line = Node(lines, "Line", Sized({216, 40}));
    Icon(line, "Star", "icons/star", At(anchor::LEFT, {0, 0}, {28, 28}));
    Label(line, "Text", condition, Fill({4 * GRID, 0, 0, 0}), SMALL.Left());
  }
}

void BuildSide(QuestSelectViewController& panel) {
  // The two anchors stretch the panel over the full height of PAGE_AREA; the height of 0 is what
  // is added to that stretch.
  SceneObject& side = Panel(Node(panel.object(), "Side", PAGE_AREA), "Panel",
                            {anchor::BOTTOM_LEFT, anchor::TOP_LEFT, anchor::LEFT, {0, 0}, {SIDE_WIDTH, 0}});
  Icon(side, "Emblem", "icons/map", At(anchor::TOP, {0, -3 * GRID}, {64, 64}));
  panel.title = Label(side, "Title", "", TopBand(12 * GRID, 48, 3 * GRID), HEADING);
  BuildStarLegend(side);
  auto& back = theme::Button(side, "ReturnButton", "もどる", At(anchor::BOTTOM, {0, 3 * GRID}, BUTTON_SIZE),
                             Bind(panel, &QuestSelectViewController::OnClickBackButton), Tone::Back);
  panel.returnButton = Sounding(back, SEData::Cancel);
}

SceneObject& BuildTabs(SceneObject& panel) {
  // Three tabs of 256 make 768, which leaves 40 of the 808 for the two gaps. A fourth tab wouldn't
  // fit.
  SceneObject& tabs = Row(panel, "Tabs", At(anchor::TOP_RIGHT, {-2 * GRID, -TOP}, {808, TAB_HEIGHT}), GRID);
  const std::pair<const char*, const char*> difficulties[] = {
      {"Normal", "ノーマル"}, {"Hard", "ハード"}, {"VeryHard", "ベリーハード"}};
  for (const auto& [name, label] : difficulties) Sounding(Tab(tabs, name, label, Sized({256, TAB_HEIGHT})));
  return tabs;
}

}  // namespace

QuestSelectViewController& BuildQuestPanel(SceneObject& page) {
  SceneObject& object = Node(page, "QuestSelectView");
  object.SetActive(false);
  auto& panel = object.Add<QuestSelectViewController>();
  // Built first, so that everything after it is drawn on top.
  Backdrop(object);
  BuildSide(panel);
  panel.buttonFrame = BuildTabs(object);
  // The note itself is handed over, not the well, so it can be switched without taking the list's
  // background away.
  panel.emptyNote =
      Label(Well(object, "Well", LIST), "Empty", "挑戦できるクエストがありません", Fill(), CAPTION).object();
  panel.scroll = VerticalList(object, LIST, 0);
  panel.listPrefab = {"QuestRow", BuildRow};
  return panel;
}
