#pragma once

#include <functional>

#include "data/assets/asset_bundle_sprite_loader.h"
#include "data/rows/equipment_rows.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "screens/equipment/equipment_edit_argument.h"
#include "ui/base_title_page_controller.h"

// One slot of a deck, with the piece in it.
class EquipmentEditListItem final : public Component {
 public:
  Ref<AssetBundleSpriteLoader> image;
  Ref<Text> itemName, explanation;
  Ref<Button> button;
  Ref<SceneObject> stars;
  // Shown in place of a piece.
  Ref<SceneObject> emptyMark;

  void UpdateView(const TblUserDeckEquipment& slot, std::function<void(const TblUserDeckEquipment&)> onClick);
};

// The page "EquipmentEdit": the six slots of one deck, each of which leads to the choice of its piece.
class EquipmentEditController final : public BaseTitlePageController {
 public:
  using Argument = EquipmentEditArgument;

  // Its children are the slots, in order.
  Ref<SceneObject> listParent;
  Ref<Text> heading;

  void Show(const std::any& data) override;
  void Hide() override {}
  void OnBack() override;

 private:
  void UpdateView(int deckId);
  void OnClickListItem(const TblUserDeckEquipment& slot);

  Argument arg;
};
