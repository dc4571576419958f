/*
 * Builds the two pages and three overlays for strengthening units and wires each to its controller
 * component. The screen builders add the component first, because the buttons bind to its methods,
 * then create the widgets and store in it the ones it works with. The lists get no entries here:
 * they receive a grid and a template, which is a name with a function that builds one entry. Some
 * confirm buttons get no action here and are only handed to the component.
 */
#include "scenes/title/unit_growth_screens.h"

#include <tuple>
#include <utility>

#include "engine/canvas/grid_layout.h"
#include "engine/canvas/size_to_content.h"
#include "scenes/theme/theme.h"
#include "scenes/title/level_up_effect.h"
#include "scenes/title/unit_card.h"
#include "scenes/title/unit_detail.h"
#include "screens/unit_growth/item_list_page_controller.h"
#include "screens/unit_growth/level_up_unit_select_controller.h"
#include "screens/unit_growth/limit_break_confirm_overlay.h"
#include "screens/unit_growth/unit_level_up_confirm_overlay_component.h"
#include "screens/unit_growth/unit_level_up_detail_overlay_component.h"

using namespace theme;

namespace {

constexpr float TOOLBAR_HEIGHT = 64;
// `GridPage` puts its advice in this band at the left and `BuildUnitSelect` its tools at the
// right. The grid's well starts 4 below the band, so a change of height moves all three.
constexpr float TOOLBAR_TOP = HEADER_HEIGHT + GRID;
constexpr SEData LEVEL_UP_SOUND = SEData::UnitIncomeUp;

// A titled page with a line of advice, `indent` from the left, above a scrolling grid.
GridLayout& GridPage(BaseTitlePageController& page, std::string title, std::string advice, float indent) {
  page.isShowTitle = true;
  page.titleText = std::move(title);
  Backdrop(page.object());
  Label(page.object(), "Advice", std::move(advice),
        At(anchor::TOP_LEFT, {indent, -TOOLBAR_TOP}, {indent + 640, TOOLBAR_HEIGHT}), BODY.Outlined().Left());

  const Spot below = Fill({2 * GRID, TOOLBAR_TOP + TOOLBAR_HEIGHT + 4, 2 * GRID, FOOTER_HEIGHT + 4});
  SceneObject& well = Well(page.object(), "Content", below);
  SceneObject& content = *ScrollArea(well, Fill(Insets::All(4)), ScrollView::Direction::Vertical).content;
  auto& grid = content.Add<GridLayout>();
  // The content takes its size from the grid's cells, which gives the scroll area its range.
  content.Add<SizeToContent>();
  return grid;
}

void BuildUnitCard(SceneObject& object) {
  UnitCardView& card = unit_card::AddFace(object);
  unit_card::AddLevel(card);
  unit_card::AddButton(card);
}

void BuildUnitSelect(SceneObject& page) {
  auto& select = page.Add<LevelUpUnitSelectController>();
  GridLayout& grid = GridPage(select, "ユニット強化", "強化するユニットを選んでください", 3 * GRID);
  grid.cellSize = unit_card::SIZE;
  // The level pill hangs `FOOT`, 32, below a card 156 high and so lies outside its cell. Both the
  // gap between rows and the padding at the end add that room; without it a pill would crowd the
  // next row or the end of the list.
  grid.spacing = {12, unit_card::FOOT + GRID};
  grid.padding = {2 * GRID, GRID, 0, unit_card::FOOT + GRID};

  select.adapter = Node(page, "CardPool").Add<LevelUpUnitListAdapter>();
  select.adapter->content = grid.object();
  select.adapter->itemTemplate = {"Card", BuildUnitCard};

  SceneObject& tools =
      Row(page, "Tools", TopBand(TOOLBAR_TOP, TOOLBAR_HEIGHT, 2 * GRID), GRID, anchor::RIGHT);
  Sounding(theme::Button(tools, "ItemListButton", "アイテム一覧", Sized({208, 56}),
                         Bind(select, &LevelUpUnitSelectController::OnClickItemList), Tone::Back));
  select.sortButton = SortButton(tools, Sized({176, 56}));
}

void BuildItemTile(SceneObject& tile) {
  tile.Add<Image>(Art("theme/plate"));
  auto& view = tile.Add<ItemListItemView>();
  Icon(tile, "Glow", "theme/glow", At(anchor::TOP, {0, 0}, {96, 96})).color = palette::SKY.WithAlpha(0.5f);
  // The picture covers 4 to 84 from the top. The count's pill reaches 6 + 32 = 38 up from the
  // bottom, which in a tile of 122 is also 84 from the top, so the two just meet. Changing
  // `cellSize` in `BuildItemList` breaks that fit.
  view.image = BundleIcon(tile, "Image", At(anchor::TOP, {0, -4}, {80, 80}));
  view.text = Label(Pill(tile, "Num", BottomBand(6, 32, 2 * GRID)), "Text", "", Fill({GRID, 0, GRID, 0}));
}

void BuildItemList(SceneObject& page) {
  auto& list = page.Add<ItemListPageController>();
  GridLayout& grid =
      GridPage(list, "アイテム一覧", "アイテムはクエストで手に入り、ユニットの限界突破に使います", 12 * GRID);
  grid.cellSize = {168, 122};
  grid.spacing = Vec2(GRID);
  grid.padding = {3 * GRID, GRID, 0, GRID};
  list.content = grid.object();
  list.prefab = {"Item", BuildItemTile};
  BackButton(page, Bind(list, &ItemListPageController::OnClickBack));
}

// A button inside a holder of the same name, which is where the auto-player looks for it.
::Button& HeldButton(SceneObject& parent, const std::string& name, std::string label, const Spot& spot,
                     Action onClick, Tone tone = Tone::Go) {
  // The inner button fills the holder, and it is the one that the caller gets back. `Button` is
  // qualified in both places because, with `theme` opened above, the bare name could mean the
  // widget class or the function that builds one.
  return theme::Button(Node(parent, name, spot), name, std::move(label), Fill(), std::move(onClick), tone);
}

void BuildDetail(SceneObject& overlay) {
  using Detail = UnitLevelUpDetailOverlayComponent;
  auto& detail = overlay.Add<Detail>();
  // There is no bonus column on this overlay, so the values need only a plain margin.
  SceneObject& panel = unit_detail::AddPanel(detail, 3 * GRID);

  // The two buttons fill `unit_detail::FOOT` between them: levelling up covers 24 to 328 from the
  // right edge and this one 336 to 504, and the spot itself ends at 24 + 480 = 504.
  detail.limitBreakButton = Sounding(HeldButton(panel, "LimitBreakButton", "限界突破",
                                                At(anchor::BOTTOM_RIGHT, {-336, 24}, {168, 80}),
                                                Bind(detail, &Detail::OnClickLimitBreak), Tone::Danger));
  detail.levelUp = Sounding(HeldButton(panel, "LevelUpButton", "レベルアップ",
                                       At(anchor::BOTTOM_RIGHT, {-24, 24}, {304, 80}),
                                       Bind(detail, &Detail::OnClickLevelUp)));
  detail.levelUpText = AddSecondLine(*detail.levelUp);
  detail.levelUpAnimation = BuildLevelUpEffect(panel);
}

SceneObject& ConfirmPanel(SceneObject& overlay, std::string title, Vec2 size) {
  // The outer node sets the size and the panel inside fills it. Callers get the inner one, so what
  // they add becomes a child of "Image", not of "Background".
  SceneObject& panel = Panel(Node(overlay, "Background", Sized(size)), "Image", Fill());
  Ribbon(panel, std::move(title));
  return panel;
}

UnitLevelUpConfirmOverlayComponent::BatchLevelUpView BatchButton(SceneObject& row, std::string name) {
  ::Button& button = Sounding(theme::Button(row, std::move(name), "", Sized({360, 80}), {}), LEVEL_UP_SOUND);
  return {button, AddSecondLine(button), LabelOf(button)};
}

void BuildLevelUpConfirm(SceneObject& overlay) {
  using Confirm = UnitLevelUpConfirmOverlayComponent;
  auto& confirm = overlay.Add<Confirm>();
  SceneObject& panel = ConfirmPanel(overlay, "レベルアップ", {816, 456});
  confirm.message = Label(panel, "Message", "", TopBand(48, 136, 4 * GRID), HEADING.In(palette::TEXT));

  SceneObject& answers = Row(panel, "Buttons", TopBand(192, BUTTON_SIZE.y), 3 * GRID);
  confirm.cancelButton = HeldButton(answers, "Cancel", "キャンセル", Sized(BUTTON_SIZE),
                                    Bind(confirm, &Confirm::OnClickCancel), Tone::Back);
  confirm.okButton = Sounding(HeldButton(answers, "OK", "OK", Sized(BUTTON_SIZE), {}), LEVEL_UP_SOUND);

  SceneObject& well = Well(panel, "Batch", BottomBand(3 * GRID, 152, 3 * GRID));
  Label(well, "Heading", "まとめてレベルアップ", TopBand(GRID, 40), BODY.In(palette::GOLD));
  SceneObject& batches = Row(well, "Offers", BottomBand(2 * GRID, 80));
  confirm.fivelLevelUp = BatchButton(batches, "Five");
  confirm.tenLevelUp = BatchButton(batches, "Ten");
}

std::pair<AssetBundleSpriteLoader&, Text&> ItemCount(SceneObject& row, std::string name,
                                                     std::string caption) {
  SceneObject& plate = Plate(row, std::move(name), Sized({288, 128}));
  // Insets run left, top, right, bottom. On a plate 128 high the caption ends at 128 - 76 = 52 and
  // the number starts at 56. Both begin 128 from the left, to leave room for the icon of 96.
  Label(plate, "Caption", std::move(caption), Fill({128, 2 * GRID, 2 * GRID, 76}), BODY.In(palette::MUTED));
  return {BundleIcon(plate, "Icon", At(anchor::LEFT, {3 * GRID, 0}, {96, 96})),
          Label(plate, "Num", "", Fill({128, 56, 2 * GRID, 2 * GRID}), TITLE)};
}

void BuildLimitBreakConfirm(SceneObject& overlay) {
  using Confirm = LimitBreakConfirmOverlay;
  auto& confirm = overlay.Add<Confirm>();
  SceneObject& panel = ConfirmPanel(overlay, "限界突破", {688, 440});
  Label(panel, "Question", "アイテムを使ってレベル上限を上げますか？", TopBand(56, 40, 3 * GRID));
  confirm.level = Label(panel, "Level", "", TopBand(104, 72, 3 * GRID), DISPLAY);

  SceneObject& items = Row(panel, "Items", TopBand(192, 128));
  // `ItemCount` returns a pair of references, and `std::tie` assigns them to the two members in
  // one step.
  std::tie(confirm.icon1, confirm.num1) = ItemCount(items, "Needed", "必要数");
  std::tie(confirm.icon2, confirm.num2) = ItemCount(items, "Owned", "所持数");

  SceneObject& answers = ButtonRow(panel);
  answers.name = "ButtonFrame";
  HeldButton(answers, "Cancel", "キャンセル", Sized(BUTTON_SIZE), Bind(confirm, &Confirm::OnClickCancel),
             Tone::Back);
  confirm.ok =
      Sounding(HeldButton(answers, "OK", "OK", Sized(BUTTON_SIZE), Bind(confirm, &Confirm::OnClickOK)),
               SEData::CardGet);
}

}  // namespace

void BuildUnitGrowthScreens(UIManager& stack) {
  BuildUnitSelect(Page(stack, "LevelUpUnitSelect"));
  BuildItemList(Page(stack, "ItemList"));
  BuildDetail(Overlay(stack, "UnitLevelUpDetail"));
  BuildLevelUpConfirm(Overlay(stack, "UnitLevelUpConfirm"));
  BuildLimitBreakConfirm(Overlay(stack, "LimitBreakConfirm"));
}
