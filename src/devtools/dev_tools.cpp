/*
 * Registers the builders of the scenes "Title" and "Dev" and hooks a log collector up to the
 * logger. The title builder runs the ordinary recipe first and then adds its buttons to the pages
 * that recipe has made, finding them by name.
 */
#include "devtools/dev_tools.h"

#include "app/base/console.h"
#include "app/base/scene_loader.h"
#include "devtools/log/collect_debug_log.h"
#include "devtools/scene/dev_scene.h"
#include "scenes/theme/theme.h"
#include "scenes/title/title_scene.h"

using namespace theme;

namespace {

void CollectLog() {
  auto& collector = Scenes::survivors().Add("CollectDebugLog").Add<CollectDebugLog>();
  Console::logger().logMessageReceived.Subscribe(collector, &CollectDebugLog::OnLogMessageReceived);
}

SceneObject& AddEntrance(SceneObject& page, float height) {
  const auto enter = [] { SceneLoader::instance()->LoadScene("Dev", false); };
  const Spot corner = At(anchor::BOTTOM_LEFT, {2 * GRID, height}, {176, 56});
  return Sounding(theme::Button(page, "DevTools", "開発ツール", corner, enter, Tone::Danger)).object();
}

// The map has an entrance too, because the title page does not come back once a battle has been fought.
void BuildTitleSceneWithEntrances(Scene& scene) {
  BuildTitleScene(scene);
  for (SceneObject& root : scene.roots()) {
    const Ref<UIManager> stack = root.Get<UIManager>();
    // Only a root with a UIManager carries pages; the others are passed over.
    if (!stack) continue;
    AddEntrance(*stack->root->Find("Title"), 2 * GRID);
    SceneObject& map = *stack->root->Find("NewStageQuestSelect");
    // Taking over the view's own index puts the button before it among the map's children, not
    // last.
    AddEntrance(map, FOOTER_HEIGHT + GRID).SetSiblingIndex(map.Find("QuestSelectView")->siblingIndex());
  }
}

}  // namespace

void AddDevTools() {
  Console::MarkDebugBuild();
  CollectLog();
  Scenes::Register("Title", BuildTitleSceneWithEntrances);
  Scenes::Register("Dev", BuildDevScene);
}
