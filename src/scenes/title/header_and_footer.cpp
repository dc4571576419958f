/*
 * Builds the header and the footer under "FrontObject" and hands their controllers to the stack.
 * Both start from one helper, which makes an inactive bar that takes touches; the header then gets
 * a title, a notice button and four values, the footer one tab per row of a table. A tab isn't lit
 * by its click: its picture follows the name of the top page, so it stays right however that page
 * was reached. "FrontObject" must exist in the stack beforehand.
 */
#include "scenes/title/header_and_footer.h"

#include <fmt/format.h>

#include "engine/canvas/linear_layout.h"
#include "engine/routines/streams.h"
#include "scenes/theme/theme.h"
#include "screens/stage_map/additional_quest_button.h"
#include "ui/footer_tab_menu_controller.h"
#include "ui/header_controller.h"
#include "ui/widgets/raycast_target.h"

using namespace theme;

namespace {

// The bar's picture ends in a shadow that falls on the page.
constexpr float BAR_SHADOW = 8;

// A tab's row pairs its looks with a member function, which BuildTab binds to the footer's
// controller.
struct FooterTab {
  const char* label;
  const char* icon;
  const char* page;  // The page during which the tab is lit.
  void (FooterTabMenuController::*onClick)();
};

// The position in this table gives the tab's name, "Btn0" to "Btn6", so a row put in between
// renames those after it.
constexpr FooterTab FOOTER_TABS[] = {
    {"クエスト", "icons/map", "NewStageQuestSelect", &FooterTabMenuController::OnClickStageQuestSelect},
    {"イベント", "icons/event", "EventSelect", &FooterTabMenuController::OnClickAdditionalQuest},
    {"デッキ", "icons/deck", "DeckSelect", &FooterTabMenuController::OnClickDeckEdit},
    {"強化", "icons/level_up", "LevelUpUnitSelect", &FooterTabMenuController::OnClickLevelUp},
    {"ガチャ", "icons/gacha", "Gasha", &FooterTabMenuController::OnClickGasha},
    {"実績", "icons/trophy", "Achievements", &FooterTabMenuController::OnClickAchievement},
    {"設定", "icons/options", "", &FooterTabMenuController::OnClickOptionButton},
};

// `hangs` is true for the header. A negative inset lets the picture reach 8 beyond the bar on the
// side that faces the page: below the header, above the footer.
SceneObject& Bar(UIManager& stack, std::string name, const Spot& spot, bool hangs) {
  SceneObject& bar = Node(*stack.object().Find("FrontObject"), std::move(name), spot);
  bar.SetActive(false);
  bar.Add<RaycastTarget>();
  Image& face =
      Surface(bar, "Bar", "theme/bar", Fill({0, hangs ? 0 : -BAR_SHADOW, 0, hangs ? -BAR_SHADOW : 0}));
  // With its shadow the picture is larger than the bar and would take taps meant for the page's
  // edge. The bar's own RaycastTarget covers just the bar.
  face.touchTarget = false;
  // Mirrored from top to bottom, the same picture casts its shadow upwards.
  if (!hangs) face.transform().set_scale({1, -1});
  return bar;
}

// Amount returns the text of the number, so the view is put on that text's parent and not on the
// text itself.
HeaderValueView& Value(SceneObject& row, std::string name, const std::string& icon, float width) {
  Text& number = Amount(row, std::move(name), icon, Sized({width, 40}));
  auto& view = number.object().parent()->Add<HeaderValueView>();
  view.value = number;
  return view;
}

// Looks up the tab's button, so MakeButton must have run on the tab before.
void AddEventLock(SceneObject& tab) {
  auto& lock = tab.Add<AdditionalQuestButton>();
  lock.button = tab.Get<::Button>();
  lock.lockImage = Icon(tab, "Lock", "icons/lock", At(anchor::TOP, {28, -16}, {36, 36}));
}

void BuildTab(FooterTabMenuController& footer, SceneObject& row, int index, const UIManager& stack) {
  const FooterTab& tab = FOOTER_TABS[index];
  SceneObject& button = Surface(row, fmt::format("Btn{}", index), "theme/tab_off", Sized({152, 78})).object();
  Sounding(MakeButton(button, Bind(footer, tab.onClick)));
  Icon(button, "Icon", tab.icon, At(anchor::TOP, {0, 6}, {56, 56}));
  Label(button, "Text", tab.label, BottomBand(2, 26), SMALL.Outlined());

  // Chosen by handler and not by index, so the lock stays with the event tab when the table is
  // reordered.
  if (tab.onClick == &FooterTabMenuController::OnClickAdditionalQuest) AddEventLock(button);

  // The emptiness check has to come first, as there is no last page to compare while the stack has
  // none. `tab` refers to the constant table, so the reference outlives this call.
  const auto is_current = [&stack, &tab] {
    return !stack.pages().empty() && stack.pages().back() == tab.page;
  };
  Watch(button, is_current,
        [&button](bool lit) { button.Get<Image>()->sprite = Art(lit ? "theme/tab_on" : "theme/tab_off"); });
}

}  // namespace

void BuildHeader(UIManager& stack) {
  SceneObject& bar = Bar(stack, "Header", TopBand(0, HEADER_HEIGHT), true);
  auto& header = bar.Add<HeaderController>();
  stack.header = header;
  header.title = Label(bar, "Title", "", At(anchor::LEFT, {3 * GRID, 2}, {320, 48}), HEADING.Left());

  auto& notice =
      theme::Button(bar, "TokushoButton", "特定商取引法\nに基づく表記", At(anchor::LEFT, {184, 1}, {168, 56}),
                    Bind(header, &HeaderController::OnClickTokushoButton), Tone::Back);
  // Two lines of text have to fit into a height of 56.
  LabelOf(notice).fontSize = TAG.size;
  header.tokushoButton = Sounding(notice).object();

  // Each value has a fixed width, 712 in all without the gaps, so a number that gains a digit
  // doesn't push its neighbours.
  SceneObject& values = Row(bar, "Values", Fill({0, 0, 2 * GRID, 4}), 2 * GRID, anchor::RIGHT);
  header.resetNum = Value(values, "ResetNum", "icons/reset", 96);
  header.gold = Value(values, "Gold", "icons/gold", 216);
  header.diamond = Value(values, "Diamond", "icons/diamond", 200);
  header.redDiamond = Value(values, "RedDiamond", "icons/red_diamond", 200);
}

void BuildFooter(UIManager& stack) {
  SceneObject& bar = Bar(stack, "Footer", BottomBand(0, FOOTER_HEIGHT), false);
  stack.footer = bar.Add<FooterTabMenuController>();
  bar.Add<RowLayout>(GRID, anchor::BOTTOM);
  // The picture is a child of the bar like the tabs; unless ignored, it would be given a place in
  // the row.
  bar.Find("Bar")->Add<LayoutElement>().ignored = true;
  for (int i = 0; i < std::ssize(FOOTER_TABS); ++i) BuildTab(*stack.footer, bar, i, stack);
}
