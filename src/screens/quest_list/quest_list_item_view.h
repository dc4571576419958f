#pragma once

#include <array>
#include <functional>
#include <memory>

#include "data/assets/asset_bundle_sprite_loader.h"
#include "data/rows/quest_rows.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"
#include "ui/lists/array_adapter.h"

using OnQuestSelected = std::function<void(std::shared_ptr<ITblQuest>)>;

// One quest of any family in a list: its scenery and name, its times, and the stars won so far.
class QuestListItemView final : public Component {
 public:
  Ref<Text> title, bestTime, targetTime;
  // In the order of the `ClearStatus` flags. One that has been won is interactable.
  std::array<Ref<Toggle>, 3> stars;
  Ref<Button> button;
  Ref<AssetBundleSpriteLoader> image;

  void UpdateView(const std::shared_ptr<ITblQuest>& row, const OnQuestSelected& onSelected);
};

// A list of quests. Each row has its `QuestListItemView` on its first child.
class QuestArrayAdapter final : public ArrayAdapter<std::shared_ptr<ITblQuest>> {
 public:
  OnQuestSelected onSelected;

  SceneObject& GetView(int pos, Ref<SceneObject> view) override;
};
