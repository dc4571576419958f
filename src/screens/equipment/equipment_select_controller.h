#pragma once

#include "engine/canvas/text.h"
#include "screens/equipment/equipment_select_list_item.h"
#include "ui/base_title_page_controller.h"
#include "ui/preparation.h"

// The page "EquipmentSelect": every owned piece, of which the player picks one or none for a slot of a deck.
// Leaving by the page's own buttons stores the choice; the back key and the footer drop it.
class EquipmentSelectController final : public BaseTitlePageController, public IUIPageLoadAsync {
 public:
  struct Argument {
    // As the slot and its deck are stored now.
    static Argument ForSlot(int deck_id, int index);

    TblUserDeckEquipment equipment;
    // The deck's slots that hold something else.
    std::vector<TblUserDeckEquipment> others;
  };

  // The grid, and its tile.
  Ref<SceneObject> parent;
  Template prefab;
  // These four describe the choice.
  Ref<AssetBundleSpriteLoader> image;
  Ref<SceneObject> stars;
  Ref<Text> itemName, explanation;
  // Shown while nothing is chosen, and while nothing is owned.
  Ref<SceneObject> noChoiceNote, emptyNote;
  Event<const std::optional<TblEquipment>&> onNotifyClickListItem;

  void OnPreShow(const std::any& data) override;
  bool isDone() const override { return _preparation.isDone(); }
  void Show(const std::any& data) override;
  void Hide() override { ReturnTiles(); }
  void OnBack() override;

  void OnSelectedItem(const std::optional<TblEquipment>& equipment);
  void OnClickBack() override;

 private:
  void Fill();
  void ReturnTiles();

  Argument arg;
  std::optional<TblEquipment> selectedEquipment;
  std::optional<EquipmentSelectListItemPool> pool;
  Preparation _preparation;
};
