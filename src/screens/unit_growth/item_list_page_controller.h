#pragma once

#include "data/assets/asset_bundle_sprite_loader.h"
#include "data/rows/item_rows.h"
#include "engine/canvas/text.h"
#include "engine/scene/template.h"
#include "ui/base_title_page_controller.h"

// One item of the list, with how many the player owns.
class ItemListItemView final : public Component {
 public:
  Ref<AssetBundleSpriteLoader> image;
  Ref<Text> text;

  void UpdateView(const MstItem& item);
};

// The page "ItemList": every item of the game, owned or not, in the order of the master table.
class ItemListPageController final : public BaseTitlePageController {
 public:
  // Has an `ItemListItemView`.
  Template prefab;
  Ref<SceneObject> content;

  void Show(const std::any& data) override;
  void OnBack() override;
  void Hide() override { content->DestroyChildren(); }

 private:
  void BuildRows();
};
