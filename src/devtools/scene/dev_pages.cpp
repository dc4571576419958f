/*
 * Builds what stands on each page of the development scene. A recipe receives its page object,
 * puts a heading on top and fills the rest with rows, lists or trial components, using the shared
 * helpers for the look. Components are often added before the fields and buttons they use and get
 * their references afterwards, so they count on being created only once the recipe is through.
 * Values shown in the notes of rows are read from the game's data by small functions, not kept
 * here.
 */
#include "devtools/scene/dev_pages.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/base/application_time.h"
#include "app/base/game_utils.h"
#include "app/base/scene_loader.h"
#include "battle/enemy/enemy_hand.h"
#include "data/assets/unit_data_cache_store.h"
#include "data/user_data.h"
#include "devtools/automation/show_clicked_object_path.h"
#include "devtools/automation/ui_automation_manager.h"
#include "devtools/inputs/debug_inputs.h"
#include "devtools/inputs/debug_pvp_page_controller.h"
#include "devtools/log/collect_debug_log_ui.h"
#include "devtools/trials/enemy_test_spawn_controller.h"
#include "devtools/trials/purchasing_view.h"
#include "devtools/trials/sinus.h"
#include "devtools/trials/test_components.h"
#include "devtools/trials/vertical_scroll_view_controller.h"
#include "engine/canvas/linear_layout.h"
#include "engine/canvas/size_to_content.h"
#include "engine/routines/streams.h"
#include "platform/platform.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/equipment/equipment_model.h"
#include "progression/reset_reward.h"
#include "progression/rewards/leave_gold.h"
#include "scenes/theme/theme.h"
#include "services/remote_config_constants.h"

using namespace theme;

namespace {

constexpr float PAGE_WIDTH = 832, HEADING_HEIGHT = 80;
// What a scroll bar and the margins leave of the page.
constexpr float LIST_WIDTH = PAGE_WIDTH - 5 * GRID;
constexpr Spot ROW_BUTTON = At(anchor::RIGHT, {-GRID, 0}, {144, 56});

// Splits the band of 80 in two: the title keeps the upper 40, the advice the lower 40 less a
// margin. The indent moves both texts to the right.
void Heading(SceneObject& page, std::string title, std::string advice, float indent = 0) {
  SceneObject& band = Node(page, "Heading", TopBand(0, HEADING_HEIGHT));
  Label(band, "Title", std::move(title), Fill({indent, 0, 0, 40}), HEADING.Left());
  Label(band, "Advice", std::move(advice), Fill({indent, 40, 0, GRID}), CAPTION.Left());
}

// By default the rows begin right under the heading; a page with something in between passes a
// larger top.
SceneObject& Rows(SceneObject& page, float top = HEADING_HEIGHT) {
  return theme::Column(page, "Rows", Fill({0, top, 0, 0}), GRID, anchor::TOP);
}

// In a height of 72 the title runs from 6 to 38 and the note from 38 to 64. The right inset keeps
// both clear of the button. Other helpers find the note by its name, "Note".
SceneObject& TitledRow(SceneObject& rows, std::string name, std::string title, std::string note) {
  SceneObject& row = Plate(rows, std::move(name), Sized({PAGE_WIDTH, 72}));
  Label(row, "Title", std::move(title), Fill({2 * GRID, 6, 20 * GRID, 34}), BODY.Left());
  Label(row, "Note", std::move(note), Fill({2 * GRID, 38, 20 * GRID, 8}), CAPTION.Left());
  return row;
}

void ActionRow(SceneObject& rows, std::string name, std::string title, std::string note, Action action) {
  SceneObject& row = TitledRow(rows, std::move(name), std::move(title), std::move(note));
  Sounding(theme::Button(row, "Run", "実行", ROW_BUTTON, std::move(action)));
}

// Keeps a row's note up to date.
template <class Read>
void FollowInNote(SceneObject& row, Read read) {
  // Found by name, so the row must come from TitledRow.
  Text& note = *row.Find("Note")->Get<Text>();
  Watch(note, read, [&note](const std::string& text) { note.text = text; });
}

ScrollView& ScrollingColumn(SceneObject& page, const Spot& spot) {
  ScrollView& view =
      ScrollArea(Well(page, "List", spot), Fill(Insets::All(4)), ScrollView::Direction::Vertical);
  // The layout stacks the children and the content takes its size from them, so the scrolling
  // range follows when rows are added or deleted.
  view.content->Add<ColumnLayout>(GRID).padding = Insets::All(GRID);
  view.content->Add<SizeToContent>();
  return view;
}

// Progress.

template <class Controller>
void InputRow(SceneObject& rows, std::string name, std::string title, std::string (*present)()) {
  // The note starts out empty because FollowInNote supplies its text.
  SceneObject& row = TitledRow(rows, std::move(name), std::move(title), "");
  row.Add<Controller>();
  FollowInNote(row, [present] { return "現在: " + present(); });
  TextField(row, "Value", "数値", At(anchor::RIGHT, {-20 * GRID, 0}, {336, 52}));
  // Draws in the note's right edge to make room for the input field, which TitledRow knows nothing
  // of.
  Put(*row.Find("Note"), Fill({2 * GRID, 38, 63 * GRID, 8}));
  // No action is needed here: the controller clears the button's click event and subscribes its
  // own handler, which parses the field.
  Sounding(theme::Button(row, "Set", "設定", ROW_BUTTON, {}));
}

// In the order of the row's title. The row sets both, and a purchase may since have changed either.
std::string BothDiamonds() {
  const UserData& wallet = UserData::CreateInstance();
  return fmt::format("{}・{}", wallet.diamond(), wallet.redDiamond());
}

// The row gives every piece the same count, so the first piece can stand for all of them once it
// has been used. There must be at least one piece in the cache, with an owned entry to read.
std::string FirstEquipmentCount() {
  const int first = EquipmentModel::cacheMst().begin()->first;
  return fmt::format("{}個", EquipmentModel::GetCachedTblEquipment(first)->num);
}

std::string HighestLevel() {
  // Stays 0 when no unit is owned, which then reads "Lv0".
  int highest = 0;
  for (const TblUserUnit& unit : PlayerCardDataModel::LoadHaveCards()) {
    highest = std::max(highest, unit.unit_level);
  }
  return fmt::format("最高 Lv{}", highest);
}

std::string HoursAway() {
  const auto left = LeaveGold::instance().LoadDateTime();
  if (!left) return "なし";
  const auto away = ApplicationTime::instance()->GetDateTime() - *left;
  // Rounded down to whole hours: 2 hours and 59 minutes show as 2.
  return fmt::format("{}時間", std::chrono::floor<std::chrono::hours>(away).count());
}

// The opponent.

void BuildCondition(SceneObject& row) {
  row.transform().set_size({LIST_WIDTH, 72});
  row.Add<Image>(Art("theme/plate"));
  auto& item = row.Add<DebugPvPUnitListItem>();
  SceneObject& cells = theme::Row(row, "Cells", Fill(), GRID);
  item.unitType = Choice(cells, "Type", Sized({208, 52}));
  item.rarity = Choice(cells, "Rarity", Sized({168, 52}));
  Label(cells, "LevelCaption", "Lv", Sized({40, 52}), CAPTION.Right());
  item.level = TextField(cells, "Level", "", Sized({88, 52}));
  Label(cells, "NumCaption", "枚数", Sized({56, 52}), CAPTION.Right());
  item.num = TextField(cells, "Num", "", Sized({88, 52}));
  // Three characters allow 999 at most, so the text cannot overflow the int it is parsed into.
  item.level->characterLimit = item.num->characterLimit = 3;
  const Action remove = Bind(item, &DebugPvPUnitListItem::OnClickDelete);
  Sounding(RoundButton(cells, "Delete", "icons/close", Sized({56, 56}), remove), SEData::Cancel);
}

// The auto-player.

void StartAutoPlayer(bool level_up) {
  // The flags are set inside the recipe, so the player has them from the moment it is built,
  // before the title scene is requested.
  const auto build = [level_up](SceneObject& object) {
    auto& player = object.Add<UIAutomationManager>();
    player.startOnAwake = true;
    player.SetValue(Veltra2AutomationConstants::LEVELUP, level_up);
  };
  Instantiate({"UIAutomationManager", build});
  SceneLoader::instance()->LoadScene("Title", true);
}

// The log.

void WriteSampleMessages() {
  // One message of each kind, to try the viewer's colours: the warning shows in yellow, the error
  // and the exception in red, the plain one unchanged.
  Console::Log("a plain message");
  Console::LogWarning("a warning");
  Console::LogError("an error");
  Console::LogException(std::runtime_error("an exception"));
}

// The lists.

void BuildTextRow(SceneObject& row) {
  // The height comes from the controller's own constant, so that changing it there changes the
  // rows too.
  row.transform().set_size({LIST_WIDTH, VerticalScrollViewController::ROW_HEIGHT});
  row.Add<Image>(Art("theme/plate"));
  Label(row, "Text", "", Fill({3 * GRID, 0, 3 * GRID, 0}), BODY.Left());
}

void BuildProductRow(SceneObject& row) {
  row.transform().set_size({LIST_WIDTH, 88});
  row.Add<Image>(Art("theme/plate"));
  // The labels and the button are handed to the item view, which is why the texts are empty here.
  // Name and price share the upper half of the 88; the explanation starts at 44.
  auto& item = row.Add<ListItemView>();
  item.itemName = Label(row, "Name", "", Fill({2 * GRID, GRID, 46 * GRID, 44}), BODY.Left());
  item.price =
      Label(row, "Price", "", Fill({54 * GRID, GRID, 21 * GRID, 44}), BODY.In(palette::GOLD).Right());
  item.explanation = Label(row, "Explanation", "", Fill({2 * GRID, 44, 21 * GRID, GRID}), CAPTION.Left());
  item.button = theme::Button(row, "Buy", "購入", ROW_BUTTON, {});
}

// It never reaches the store: a tap only changes its look.
void BuildSampleProduct(SceneObject& page) {
  SceneObject& row = Plate(page, "Sample", BottomBand(0, 72));
  auto& view = row.Add<ProductView>();
  view.itemName = Label(row, "Name", "", Fill({2 * GRID, 0, 40 * GRID, 0}), BODY.Left());
  view.price = Label(row, "Price", "", Fill({64 * GRID, 0, 21 * GRID, 0}), BODY.In(palette::GOLD).Right());
  view.button = Sounding(theme::Button(row, "Buy", "", ROW_BUTTON, {}));
  view.buyText = LabelOf(*view.button);
  const Product sample{.title = "買い切り商品の見本", .priceText = "¥0"};
  // The view is drawn with false first, and the button's action draws the same product with true.
  // That second call passes an empty action, so further taps have nothing left to run.
  view.UpdateView(sample, false, Bind(view, &ProductView::UpdateView, sample, true, Action()));
}

// The small trials.

// Each is there while its box is ticked.
template <class Trial>
Trial& Switched(SceneObject& parent, const std::string& name, std::string label) {
  Toggle& box = Sounding(CheckBox(parent, name, std::move(label), Sized({288, 52})));
  SceneObject& trial = box.object().AddChild("Trial");
  // Switched off before the component is added, so that a trial does not start while its box is
  // still unticked. From then on the box's value goes straight to SetActive.
  trial.SetActive(false);
  box.onValueChanged.Subscribe(Bind(trial, &SceneObject::SetActive));
  return trial.Add<Trial>();
}

// Their buttons share one corner of the screen, so ticking one box clears the others.
void OneAtATime(const SceneObject& parent) {
  // The boxes are gathered once, at this call, so all of them must already be in the parent.
  const std::vector<Ref<Toggle>> boxes = parent.GetAllInChildren<Toggle>();
  for (const Ref<Toggle>& box : boxes) {
    box->onValueChanged.Subscribe([boxes, box](bool ticked) {
      for (const Ref<Toggle>& other : boxes) {
        // Clearing a box may raise its own event, but that handler then sees false and clears
        // nothing, so the chain ends there. Ticking the timer while the adverts are on switches
        // the adverts off and leaves the timer.
        if (ticked && other != box) other->set_isOn(false);
      }
    });
  }
}

void BuildSwitches(SceneObject& area) {
  SceneObject& corner = theme::Column(area, "Corner", Fill({0, 0, 304, 0}), 0, anchor::TOP_LEFT);
  Switched<TestDatabase>(corner, "Gacha", "ガチャを1万回引く");
  Switched<TestReactiveTimer>(corner, "Timer", "タイマー");
  Switched<TestVidoAds>(corner, "Adverts", "動画広告").ID = Platform::settings().advert_game_id;
  OneAtATime(corner);

  // These are left out of OneAtATime and can be ticked together with anything else.
  SceneObject& others = theme::Column(area, "Others", Fill({304, 0, 0, 0}), 0, anchor::TOP_LEFT);
  Switched<Sinus>(others, "Tone", "テスト音 (440Hz)");
  // The returned component sits on the trial object, so the two added below share that object and
  // go on and off with the same box.
  SceneObject& blanks = Switched<TestRandomRange>(others, "Blanks", "空のコンポーネント").object();
  blanks.Add<DebugUnitLifeUIComponent>();
  blanks.Add<TimeDebugComponent>();
}

void BuildLongPressRow(SceneObject& rows) {
  SceneObject& row = TitledRow(rows, "LongPress", "長押し / 最後に押したもののパス", "");
  auto& trial = row.Add<TestLongPress>();
  SceneObject& face = Surface(row, "Hold", "theme/button_go", ROW_BUTTON).object();
  Label(face, "Text", "押す", Fill({0, 4, 0, GRID}), BUTTON);
  ExtButton& button = Sounding(MakeExtButton(face, Bind(trial, &TestLongPress::OnClick)));
  button.onLongPressed.Subscribe(trial, &TestLongPress::OnLongPress);
  // The watcher is looked up once, while the row is built, so the page must already be below the
  // canvas object that carries it. With nothing selected, the note is empty.
  FollowInNote(row, [watcher = row.GetInParent<ShowClickedObjectPath>()] {
    const Ref<SceneObject> last = watcher->lastSelected;
    return last ? ShowClickedObjectPath::GetObjectPath(*last) : std::string();
  });
}

Routine TryRemoteConfig() {
  co_await RemoteConfigTest::Run();
  // The game's own defaults are set after the test has finished. The viewer opens last, when the
  // test's messages have been written.
  RemoteConfig::SetDefaults(RemoteConfigConstants::DEFAULT_VALUES);
  CollectDebugLogUI::ShowLogUI();
}

// The opponent's deck names the unit, so that its template is loaded, but holds no copy of it.
Routine FightSpawner() {
  // Only the id of the drawn unit is used; level and copies are given in the next line. At least
  // one Fighter must exist, as `value()` throws on an empty result.
  const int id = DebugPvPPageController::ToUnitData({.type = UnitType::Fighter}).value().id;
  DebugPvPPageController::Challenge({DebugPvPPageController::OPPONENT_LIFE, {{id, 1, 0}}});
  while (SceneLoader::instance()->changing()) co_await NextFrame();
  // Looked up only after the scene change is over, since the base belongs to the battle. Without a
  // base no spawner is added.
  const Ref<SceneObject> base = Scenes::Find("EnemyBase");
  if (!base) co_return;

  // Copied out of the cache, so the recipe below does not depend on the cache entry staying there.
  // `at` throws if the template was not loaded, which is what the deck entry above is for.
  const Template twin = UnitDataCacheStore::enemyPrefabCache().at(EnemyHand::TemplateName(id));
  // Level 1, the same as in the deck.
  const MstUnitLevelParameter numbers = PlayerCardDataModel::LoadMstUnitLevelParameter(1, id).value();
  const auto armed = [twin, numbers](SceneObject& unit) {
    // The unit is built first, because its parameters are set on what the template puts there.
    twin.build(unit);
    GameUtils::SetUnitParameter(unit, numbers);
  };
  base->AddChild("Spawner").Add<EnemyTestSpawnController>().prefabs = {twin.name, armed};
}

}  // namespace

namespace dev_pages {

void Progress(SceneObject& page) {
  Heading(page, "データ", "セーブデータをその場で書き換えます。");
  SceneObject& rows = Rows(page);
  // InputRow takes a plain function pointer, so a lambda passed here cannot capture anything.
  InputRow<GoldInputController>(rows, "Gold", "ゴールド",
                                [] { return std::to_string(UserData::CreateInstance().gold()); });
  InputRow<DiamondInputController>(rows, "Diamond", "ダイヤ・赤ダイヤ", BothDiamonds);
  InputRow<ResetNumInputController>(rows, "ResetNum", "リセット回数",
                                    [] { return fmt::format("{}回", ResetReward::GetResetNum()); });
  InputRow<EquipmentInputController>(rows, "Equipment", "全軍備の所持数", FirstEquipmentCount);
  InputRow<LevelInputController>(rows, "Level", "全ユニットのレベル", HighestLevel);
  InputRow<LeaveGoldTimeInputController>(rows, "LeaveGold", "放置した時間", HoursAway);
}

void Opponent(SceneObject& page) {
  Heading(page, "対戦", "条件に合うユニットを1行につき1種類選び、相手のデッキにします。");
  auto& opponent = page.Add<DebugPvPPageController>();
  opponent.prefab = {"Condition", BuildCondition};
  SceneObject& rows = *ScrollingColumn(page, Fill({0, HEADING_HEIGHT, 0, 10 * GRID})).content;
  opponent.unitConditionParent = rows;
  // The button goes in before the first row. OnClickAddListItem then finds 2 children and moves
  // the row to index 0, ahead of the button. It needs the prefab and the parent, so both are set
  // above.
  Sounding(theme::Button(rows, "Add", "条件を追加", Sized({BUTTON_SIZE.x, 56}),
                         Bind(opponent, &DebugPvPPageController::OnClickAddListItem), Tone::Back));
  opponent.OnClickAddListItem();
  Sounding(theme::Button(page, "Start", "対戦開始", At(anchor::BOTTOM, {0, 0}, BUTTON_SIZE),
                         Bind(opponent, &DebugPvPPageController::StartPvP)));
}

void AutoPlayer(SceneObject& page) {
  Heading(page, "自動プレイ", "先に利用規約へ同意してください。画面を素早く4回タップすると止まります。");
  SceneObject& rows = Rows(page);
  ActionRow(rows, "Quests", "クエストを進める", "負けるまで続けます。戦闘はゲームのオート機能に任せます。",
            [] { StartAutoPlayer(false); });
  ActionRow(rows, "LevelUp", "ユニットを強化する", "ゴールドか限界突破のアイテムが尽きるまで続けます。",
            [] { StartAutoPlayer(true); });
}

void Log(SceneObject& page) {
  Heading(page, "ログ", "開発ビルドはログを止めず、集め続けます。");
  SceneObject& rows = Rows(page);
  ActionRow(rows, "Show", "ログを見る",
            fmt::format("最近の{}件を、新しい順に並べます。", CollectDebugLog::CAPACITY),
            CollectDebugLogUI::ShowLogUI);
  ActionRow(rows, "Write", "見本を書き込む", "通常・警告・エラー・例外を1件ずつ書き込みます。",
            WriteSampleMessages);
}

void LongList(SceneObject& page) {
  Heading(page, "リスト", "2万行のリストです。3秒ごとに末尾へ1行増えます。");
  SceneObject& well = Well(page, "List", Fill({0, HEADING_HEIGHT, 0, 0}));
  auto& demo = page.Add<VerticalScrollViewController>();
  demo.view = VerticalList(well, Fill(Insets::All(4)), 4);
  demo.prefab = {"Row", BuildTextRow};
  // Subscribed last, as it needs the list that was made two lines before.
  demo.view->scroll().onValueChanged.Subscribe(demo, &VerticalScrollViewController::OnValueChanged);
}

void Store(SceneObject& page) {
  Heading(page, "購入", "ストアの全商品です。購入しても何も手に入りません。");
  auto& store = page.Add<PurchasingView>();
  store.listItemPrefab = {"Product", BuildProductRow};
  // The bottom inset leaves a strip free for the sample product, which stands outside the list and
  // does not scroll.
  store.scroll = ScrollingColumn(page, Fill({0, HEADING_HEIGHT, 0, 10 * GRID}));
  BuildSampleProduct(page);
}

void Trials(SceneObject& page) {
  // The screen's top left corner is left to the trials' own buttons.
  constexpr float CORNER = 27 * GRID;
  // Heading and switches are both moved right by the same amount, so that neither lies under the
  // trials' buttons.
  Heading(page, "テスト", "左の列の項目は、画面の左上にボタンを出します。", CORNER);
  BuildSwitches(Node(page, "Switches", Fill({CORNER, HEADING_HEIGHT + GRID, 0, 0})));

  SceneObject& rows = Rows(page, 41 * GRID);
  BuildLongPressRow(rows);
  ActionRow(rows, "RemoteConfig", "リモート設定の取得", "テスト用の値が届かなければ、ログに残します。",
            [] { RunDetached(TryRemoteConfig()); });
  // The routine waits through the change to the battle scene and adds the spawner afterwards, so
  // it must not be tied to this page.
  ActionRow(rows, "Spawner", "敵スポナー", "2秒ごとに敵が1体出る戦闘を始めます。",
            [] { RunDetached(FightSpawner()); });
}

}  // namespace dev_pages
