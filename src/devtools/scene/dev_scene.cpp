/*
 * Lays out the development scene: a menu column at the right and, beside it, a desk that holds the
 * open page. A menu button calls Open, which empties the desk, builds the chosen tool's page there
 * and moves the marker to that button. The first tool is opened while the scene is being built, so
 * whatever a page looks up among its parents has to be in place before the menu.
 */
#include "devtools/scene/dev_scene.h"

#include "app/base/scene_loader.h"
#include "devtools/automation/show_clicked_object_path.h"
#include "devtools/automation/ui_automation_manager.h"
#include "devtools/scene/dev_pages.h"
#include "engine/render/camera.h"
#include "scenes/theme/theme.h"

using namespace theme;

namespace {

constexpr float MENU_WIDTH = 208;
constexpr Spot MENU_ITEM = Sized({MENU_WIDTH, 56});

struct Tool {
  // Names both the page object and the menu button; BuildMenu finds the first button by it.
  const char* name;
  const char* label;
  void (*build)(SceneObject& page);
};

// The menu follows this order, and the first entry is the page open at the start.
constexpr Tool TOOLS[] = {{"Progress", "データ", dev_pages::Progress},
                          {"Opponent", "対戦", dev_pages::Opponent},
                          {"AutoPlayer", "自動プレイ", dev_pages::AutoPlayer},
                          {"Log", "ログ", dev_pages::Log},
                          {"LongList", "リスト", dev_pages::LongList},
                          {"Store", "購入", dev_pages::Store},
                          {"Trials", "テスト", dev_pages::Trials}};

void Leave() { SceneLoader::instance()->LoadScene("Title", true); }

// A page exists only while it is open, so each visit finds its components newly placed.
void Open(const Tool& tool, SceneObject& desk, SceneObject& marker, SceneObject& button) {
  // Hidden first, so the old page is out of sight even if its destruction takes effect later.
  for (SceneObject& page : desk.children()) page.SetActive(false);
  desk.DestroyChildren();
  const auto build = [&tool](SceneObject& page) {
    Put(page, Fill());
    tool.build(page);
  };
  Instantiate({tool.name, build}, desk);
  marker.SetParent(button);
}

void BuildMenu(SceneObject& screen, SceneObject& desk) {
  const Spot side{anchor::BOTTOM_RIGHT, anchor::TOP_RIGHT, anchor::RIGHT, {-2 * GRID, 0}, {MENU_WIDTH, 0}};
  SceneObject& menu = theme::Column(screen, "Menu", side, GRID);
  Label(menu, "Heading", "開発ツール", Sized({MENU_WIDTH, 72}), TITLE);
  SceneObject& marker = Highlight(menu, "Marker").object();
  for (const Tool& tool : TOOLS) {
    ::Button& button = Sounding(theme::Button(menu, tool.name, tool.label, MENU_ITEM, {}, Tone::Back));
    // The captured references lead to the static table and to scene objects, which outlast this
    // function. A copy of the tool made in the loop would not.
    button.onClick.Subscribe([&] { Open(tool, desk, marker, button.object()); });
  }
  // Has to follow the loop, which makes the button that is looked up here.
  Open(TOOLS[0], desk, marker, *menu.Find(TOOLS[0].name));

  Node(menu, "Gap", Sized({MENU_WIDTH, GRID}));
  Sounding(theme::Button(menu, "Leave", "ゲームに戻る", MENU_ITEM, Leave, Tone::Danger), SEData::Cancel);
}

// One that was stopped can never start again, so it makes room for the next.
void DismissAutoPlayer() {
  if (const auto player = Scenes::FindComponent<UIAutomationManager>()) player->object().Destroy();
}

}  // namespace

void BuildDevScene(Scene& scene) {
  DismissAutoPlayer();
  scene.Add("Main Camera").Add<Camera>().backgroundColor = palette::NIGHT;
  UIManager& stack = ScreenStack(scene, "DevCanvas", 0);
  stack.showQuitDialog = false;
  // Placed before the menu, because pages search their parents for it while they are built.
  stack.object().Add<ShowClickedObjectPath>();

  SceneObject& screen = Node(*stack.root, "Tools");
  Backdrop(screen);
  // The right inset is the menu's width plus 4 GRID: 2 for the menu's distance from the edge and 2
  // for the gap between menu and panel.
  SceneObject& panel = Panel(screen, "Panel", Fill({2 * GRID, 2 * GRID, MENU_WIDTH + 4 * GRID, 2 * GRID}));
  BuildMenu(screen, Node(panel, "Desk", Fill(Insets::All(3 * GRID))));
}
