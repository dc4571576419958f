/*
 * Builds the page with the stage map and its three overlays. The page has three layers: a map that
 * scrolls sideways with a pin for each place in a packaged JSON file, a row of round entries over
 * it, and the quest panel over both. The order of the file numbers the stages. Each overlay is
 * made in the same way: its component is added first, then a modal is filled whose buttons are
 * bound to that component.
 */
#include "scenes/title/stage_map_screens.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/packaged_resources.h"
#include "scenes/theme/theme.h"
#include "scenes/title/quest_panel.h"
#include "screens/ranking/ranking_button.h"
#include "screens/ranking/ranking_overlay_component.h"
#include "screens/stage_map/result_leave_gold_overlay_component.h"
#include "screens/stage_map/veltra2_stage_quest_select_controller.h"
#include "ui/reward_reset_confirm_dialog_overlay.h"
#include "ui/widgets/raycast_target.h"

using namespace theme;

namespace {

using MapPage = Veltra2StageQuestSelectController;

// The disc's 80 and the caption's 28 overlap by 8 within the height of 100.
constexpr Vec2 ENTRY_SIZE{104, 100};

// `clearing` is the place painted for it, from the map's top left. The marker stands on that, the name below.
SceneObject& BuildPin(SceneObject& stages, int index, Vec2 clearing) {
  // The file counts y downwards and the layout upwards, hence the minus. The spot is centred 16
  // above the clearing: for a y of 300 the centre is at -284 and the box runs from -212 to -356.
  // The marker, 96 high, then ends at -308, just below the clearing, and the name fills -320 to
  // -356.
  const Spot spot{
      anchor::TOP_LEFT, anchor::TOP_LEFT, anchor::CENTER, {clearing.x, 16 - clearing.y}, {176, 144}};
  SceneObject& pin = Node(stages, fmt::format("Stage{}", index), spot);
  // The node has no picture of its own; this makes the whole box take taps, with the gaps around
  // marker and name.
  pin.Add<RaycastTarget>();
  Sounding(MakeButton(pin));
  SceneObject& marker = Icon(pin, "Marker", "map/pin", At(anchor::TOP, {0, 0}, {72, 96})).object();
  // Indexes start at 0 and the printed numbers at 1, so "Stage0" carries a "1".
  Label(marker, "Number", std::to_string(index + 1), At(anchor::TOP, {0, -14}, {40, 40}), BUTTON);
  Label(Pill(pin, "Name", BottomBand(0, 36)), "Text", "", Fill({12, 0, 12, 0}), SMALL);
  return pin;
}

StageMapView& BuildMap(SceneObject& page) {
  ScrollView& view = ScrollArea(page, Fill(), ScrollView::Direction::Horizontal);
  view.elastic = false;  // Nothing is painted beyond the map's ends.
  // The picture sits on the scrolled content itself, so the pins, as its children, move along with
  // the land.
  Image& land = view.content->Add<Image>(Art("stage_map"));
  // The width is the picture's own, which gives the scrolling its range. The 0 adds nothing to the
  // height that the anchors give.
  view.content->transform().set_sizeDelta({land.PreferredSize().x, 0});

  SceneObject& stages = Node(*view.content, "Stages");
  // Malformed text makes parse throw, and so does a place without "x" or "y" in at(), so no pin is
  // built from half an entry.
  for (const auto& place : nlohmann::json::parse(PackagedResources::ReadFile("stage_pins.json").value())) {
    // The number of children before the call is the new pin's index, so nothing else may be added
    // to "Stages" ahead of this loop.
    BuildPin(stages, stages.childCount(), {place.at("x").get<float>(), place.at("y").get<float>()});
  }
  // Points at the first stage, so the file must list at least one place.
  GuideArrow(stages.child(0));
  return stages.Add<StageMapView>();
}

// A round picture over its caption.
::Button& Entry(SceneObject& parent, std::string name, const std::string& icon, std::string caption,
                Action onClick) {
  // A bare node that takes touches over its whole size, so that a tap on the caption counts as
  // well as one on the disc.
  SceneObject& entry = Node(parent, std::move(name), Sized(ENTRY_SIZE));
  entry.Add<RaycastTarget>();
  SceneObject& disc = Icon(entry, "Disc", "theme/round_button", At(anchor::TOP, {0, 0}, {80, 80})).object();
  Icon(disc, "Icon", icon, At(anchor::CENTER, {0, 4}, {56, 56}));
  Label(entry, "Text", std::move(caption), BottomBand(0, 28), SMALL.Outlined());
  return Sounding(MakeButton(entry, std::move(onClick)));
}

void BuildEntries(MapPage& map) {
  SceneObject& row =
      Row(map.object(), "Entries", TopBand(HEADER_HEIGHT + GRID, ENTRY_SIZE.y, 2 * GRID), 0, anchor::LEFT);
  map.banner = BundleIcon(row, "Banner", Sized({280, 84}));
  map.dayOfWeekEvent =
      Entry(row, "DayOfWeek", "map/calendar", "曜日限定", Bind(map, &MapPage::OnClickEventBanner)).object();
  map.shop = Entry(row, "Shop", "map/camp", "拠点強化", Bind(map, &MapPage::OnClickShop)).object();
  map.equipmentShop =
      Entry(row, "EquipmentShop", "map/armoury", "軍備購入", Bind(map, &MapPage::OnClickEquipmentShop))
          .object();

  ::Button& ranking = Entry(row, "Ranking", "map/podium", "ランキング", {});
  // The handler belongs to a component on the entry itself, which can't be added until the entry
  // exists. The entry is therefore built without an action and subscribed to afterwards.
  ranking.onClick.Subscribe(ranking.object().Add<RankingButton>(), &RankingButton::OnClick);

  // The outer node has an entry's size and keeps the place in the row even while the button inside
  // is switched off.
  map.resetButton = Entry(Node(row, "Reset", Sized(ENTRY_SIZE)), "Button", "icons/reset", "リセット",
                          Bind(map, &MapPage::OnClickRewardResetButton));
  map.leaveGoldButton =
      Entry(row, "LeaveGold", "map/chest", "放置報酬", Bind(map, &MapPage::OnClickLeaveGold));
  // The pulse goes on the parent of the mark's text, so the badge swells as a whole.
  Pulse(*Badge(map.leaveGoldButton->object(), "Badge", "!", At(anchor::TOP_RIGHT, {-GRID, 0}, {28, 28}))
             .object()
             .parent());
}

void BuildMapPage(SceneObject& page) {
  auto& map = page.Add<MapPage>();
  map.isShowTitle = true;
  map.titleText = "クエスト";
  // Fills the page and so is built before the entries, which have to lie on it.
  map.map = BuildMap(page);
  BuildEntries(map);
  map.questSelect = BuildQuestPanel(page);
}

void BuildResetOverlay(SceneObject& overlay) {
  using Dialog = RewardResetConfirmDialogOverlay;
  auto& dialog = overlay.Add<Dialog>();
  SceneObject& panel = Modal(overlay, "進行状況のリセット", {816, 528});
  // The bottom inset of 13 grid steps leaves room for the buttons.
  SceneObject& well = Well(panel, "Well", Fill({3 * GRID, 6 * GRID, 3 * GRID, 13 * GRID}));
  // The message ends in an empty line, which the lower margin makes up for.
  dialog.message = Label(well, "Message", "", Fill({2 * GRID, 2 * GRID, 2 * GRID, -2 * GRID}));
  SceneObject& buttons = ButtonRow(panel);
  theme::Button(buttons, "Cancel", "やめる", Sized(BUTTON_SIZE), Bind(dialog, &Dialog::OnClickClose),
                Tone::Back);
  theme::Button(buttons, "OK", "リセットする", Sized(BUTTON_SIZE), Bind(dialog, &Dialog::OnClickOK),
                Tone::Danger);
}

void BuildLeaveGoldOverlay(SceneObject& overlay) {
  using Claim = ResultLeaveGoldOverlayComponent;
  auto& claim = overlay.Add<Claim>();
  SceneObject& panel = Modal(overlay, "放置報酬", {656, 448});
  // Built before the chest, to shine from behind it.
  Rays(panel, "Rays", At(anchor::TOP, {0, -2 * GRID}, {256, 256}));
  Icon(panel, "Chest", "map/chest", At(anchor::TOP, {0, -8 * GRID}, {160, 160}));
  Label(panel, "Lead", "留守の間に団員たちが稼いでくれました", BottomBand(21 * GRID, 32, 3 * GRID), CAPTION);
  claim.message = Label(panel, "Message", "", BottomBand(14 * GRID, 48, 3 * GRID), HEADING);
  CloseButton(panel, Bind(claim, &Claim::OnClickClose));

  SceneObject& buttons = ButtonRow(panel);
  claim.okButton =
      theme::Button(buttons, "OK", "受け取る", Sized(BUTTON_SIZE), Bind(claim, &Claim::OnClickOK));
  auto& video = theme::Button(buttons, "Video", "動画を見て2倍", Sized({288, BUTTON_SIZE.y}),
                              Bind(claim, &Claim::OnClickRewardVideo), Tone::Back);
  Icon(video.object(), "Icon", "icons/video", At(anchor::LEFT, {2 * GRID, 2}, {44, 44}));
  // Moves the finished caption: its left edge goes 8 grid steps in, to make room for the picture,
  // which starts at 2 steps and is 44 wide.
  Put(LabelOf(video).object(), Fill({8 * GRID, 4, 2 * GRID, 8}));
  claim.rewardVideoButton = Sounding(video);
}

void BuildRankingOverlay(SceneObject& overlay) {
  using enum VeltraRanking::RankingKey;
  using Ranking = RankingOverlayComponent;
  auto& ranking = overlay.Add<Ranking>();
  SceneObject& panel = Modal(overlay, "ランキング", {768, 472});

  using Boards = std::initializer_list<std::pair<VeltraRanking::RankingKey, const char*>>;
  SceneObject& groups = Row(panel, "Groups", Fill({3 * GRID, 6 * GRID, 3 * GRID, 13 * GRID}));
  // Adds a well with a heading and one button per board. It captures by reference, which is fine
  // as it is called just below, within this function.
  const auto group = [&](const char* heading, Boards boards) {
    SceneObject& column = theme::Column(Well(groups, "Group", Sized({344, 312})), "Boards", Fill());
    Label(column, "Heading", heading, Sized({296, 40}), HEADING);
    for (const auto& [key, label] : boards) {
      // Serves as the button's name and as the argument of its click, so one handler can tell all
      // the boards apart.
      const std::string id = VeltraRanking::ToKey(key);
      Sounding(theme::Button(column, id, label, Sized({296, BUTTON_SIZE.y}),
                             Bind(ranking, &Ranking::OnClickShowRanking, id)));
    }
  };
  group("合計タイム", {{Normal, "ノーマル"}, {Hard, "ハード"}, {VeryHard, "ベリーハード"}});
  group("やりこみ",
        {{GoldMax, "最高所持ゴールド"}, {LowLevelClear, "低レベルクリア"}, {ResetNum, "リセット回数"}});

  ranking.okButton = theme::Button(ButtonRow(panel), "OK", "", Sized(BUTTON_SIZE),
                                   Bind(ranking, &Ranking::OnClickOK), Tone::Back);
  // Follows the line above of necessity, as it reads the caption from the button stored there.
  // With it the component can set the words.
  ranking.ok = LabelOf(*ranking.okButton);
}

}  // namespace

// The page's name must equal the one in the footer's table, or the quest tab won't light up.
void BuildStageMapScreens(UIManager& stack) {
  BuildMapPage(Page(stack, "NewStageQuestSelect"));
  BuildResetOverlay(Overlay(stack, "RewardResetConfirm"));
  BuildLeaveGoldOverlay(Overlay(stack, "ResultLeaveGold"));
  BuildRankingOverlay(Overlay(stack, "Ranking"));
}
