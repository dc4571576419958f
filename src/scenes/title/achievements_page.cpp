/*
 * Assembles the achievements page and marks a tab of the footer. The page's controller receives
 * its tabs, its list, a notice for an empty list and BuildRow as the recipe for a row; BuildRow
 * fills in the view that it adds to that row. Choosing a tab calls back into the controller. The
 * footer must already stand and contain "Btn5" when the page is built, because the badge is hung
 * on that object at the end.
 */
#include "scenes/title/achievements_page.h"

#include "engine/routines/streams.h"
#include "scenes/theme/theme.h"
#include "screens/achievements/achievement_badge.h"
#include "screens/achievements/achievements_controller.h"
#include "ui/footer_tab_menu_controller.h"

using namespace theme;

namespace {

constexpr Vec2 ROW_SIZE{1040, 88};
constexpr Vec2 TAB_SIZE{272, 56};

void BuildReward(AchievementListItemView& view) {
  SceneObject& well = Well(view.object(), "Reward", At(anchor::RIGHT, {-200, 0}, {216, 64}));
  // The view gives the icon its picture's own size.
  SceneObject& holder = Node(well, "Holder", At(anchor::LEFT, {2 * GRID, 0}, {48, 48}));
  // The scale sits on the holder so that it still applies after the icon is resized: a picture of
  // 64 shows at 51.2.
  holder.transform().set_scale(0.8f);
  view.icon = Icon(holder, "Icon", CurrencyArt(Currency::Gold), Sized({64, 64}));
  view.receiveValueText = Label(well, "Value", "", Fill({64, 0, 2 * GRID, 0}), HEADING.Right());
  // The order is that of the Currency enum, so an icon's index equals the value of its currency:
  // gold 0, diamond 1, red diamond 2.
  for (const Currency currency : {Currency::Gold, Currency::Diamond, Currency::RedDiamond}) {
    view.iconData.icons.push_back(Art(CurrencyArt(currency)));
  }
}

void BuildRow(SceneObject& row) {
  Put(row, Sized(ROW_SIZE));
  auto& view = row.Add<AchievementListItemView>();
  Plate(row, "Plate", Fill());
  Image& trophy = Icon(row, "Trophy", "icons/trophy", At(anchor::LEFT, {2 * GRID, 0}, {64, 64}));
  Text& title = Label(row, "Title", "", At(anchor::TOP_LEFT, {96, -12}, {512, 32}), BODY.Left().Outlined());
  view.title = title.object().Add<LocalizeComponent>();
  view.progressBar = Gauge(row, "Progress", At(anchor::BOTTOM_LEFT, {96, 12}, {512, 28}), palette::GOOD);
  view.progressText = Label(view.progressBar->object(), "Count", "", Fill(), SMALL.Outlined());
  BuildReward(view);
  view.receive = theme::Button(row, "Receive", "受け取る", At(anchor::RIGHT, {-2 * GRID, 0}, {168, 60}), {});

  // The trophy's colour follows the receive button: bright while it is interactable, dim
  // otherwise. Both lambdas refer to components of this row, which must live as long as the watch
  // does.
  Watch(
      row, [&view] { return view.receive->interactable; },
      [&trophy](bool reached) { trophy.color = reached ? palette::TEXT : palette::NIGHT.WithAlpha(0.6f); });
}

TabViewController& BuildTabs(SceneObject& area) {
  SceneObject& tabs = Row(area, "Tabs", TopBand(0, TAB_SIZE.y, 3 * GRID), GRID, anchor::LEFT);
  PlainTab(tabs, "Daily", "デイリーミッション", Sized(TAB_SIZE));
  PlainTab(tabs, "Normal", "実績", Sized(TAB_SIZE));
  return tabs.Add<TabViewController>();
}

void BuildBadge(SceneObject& footer_tab) {
  // Badge returns the label, so the mark itself, which AchievementBadge needs, is the label's
  // parent.
  const Text& mark = Badge(footer_tab, "Badge", "!", At(anchor::TOP, {40, 4}, {32, 32}));
  footer_tab.Add<AchievementBadge>().badge = mark.object().parent();
}

}  // namespace

void BuildAchievementsPage(UIManager& stack) {
  SceneObject& page = Page(stack, "Achievements");
  Backdrop(page);
  auto& controller = page.Add<AchievementsController>();
  controller.isShowTitle = true;
  controller.titleText = "実績";
  controller.prefab = {"Achievement", BuildRow};
  // Taken from the constant that BuildRow uses for its size, so the list's spacing and the rows
  // agree at 88.
  controller.prefabHeight = static_cast<int>(ROW_SIZE.y);

  SceneObject& area = Node(page, "Content", PAGE_AREA);
  controller.tab = BuildTabs(area);
  controller.tab->onSelected.Subscribe(Bind(controller, &AchievementsController::OnSelectedTab));
  // The top margin is 54 while the tabs are 56 high, so the panel reaches 2 units under them and
  // no gap shows between tab and list.
  SceneObject& panel = Panel(area, "List", Fill({0, TAB_SIZE.y - 2, 0, 0}));
  controller.listView = VerticalList(panel, Fill({2 * GRID, 12, GRID, 12}));

  // A child of the panel and not of the list, so it stays out of the list's rows and does not
  // scroll with them.
  controller.emptyNotice = Node(panel, "Empty");
  Icon(*controller.emptyNotice, "Trophy", "icons/trophy", At(anchor::CENTER, {0, 40}, {112, 112}));
  Label(*controller.emptyNotice, "Text", "すべての報酬を受け取りました！",
        At(anchor::CENTER, {0, -56}, {640, 40}), HEADING);

  BuildBadge(*stack.footer->object().Find("Btn5"));
}
