#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/assets/asset_bundle_sprite_loader.h"
#include "engine/canvas/button.h"
#include "screens/cards/deck_card_array_adapter.h"
#include "ui/base_title_page_controller.h"
#include "ui/deck_select_arguments.h"
#include "ui/lists/recycled_list_view.h"
#include "ui/preparation.h"
#include "ui/widgets/tutorial_arrow.h"

// Where the player picks one of the decks and looks at its cards and equipment. Opened for a quest, it also
// starts that quest, by way of its opening story when one is due. The deck is not handed over: the battle
// reads which one is in use.
class DeckSelectPageController final : public BaseTitlePageController, public IUIPageLoadAsync {
 public:
  using Arguments = DeckSelectArguments;

  Template cardTemplate;
  Ref<HorizontalRecycledListView> scroll;
  // Holds a button for each deck in order. A button's child image "DeckSelect" marks it as the one in use.
  Ref<SceneObject> buttonFrame;
  Ref<SceneObject> startButton;
  Ref<TutorialArrow> tutorialArrow;
  Ref<Button> equipmentButton;
  Ref<SceneObject> equipmentLock;
  // One to a slot, in order.
  std::vector<Ref<AssetBundleSpriteLoader>> equipmentIcons;

  void OnPreShow(const std::any& /*data*/) override { _preparation.Start(SetUpData()); }
  // Only the first opening has to wait: the decks change nowhere but on a page that returns to this one.
  bool isDone() const override { return !deckData.empty() || _preparation.isDone(); }

  void Show(const std::any& data) override;
  void Hide() override {}
  void OnBack() override;

  void OnClickStartBattle();
  void OnClickDeckEdit();
  void OnClickEquipmentEdit();
  void OnClickBackButton();

 private:
  Routine SetUpData();
  void SelectDeck(int deck_id);
  void RefreshCardView(int deck_id);
  void SelectedButton(int deck_id);
  void UpdateEquipmentsView(int deck_id);

  Arguments args;
  // By deck id.
  std::map<int, std::vector<TblUserDeck>> deckData;
  std::shared_ptr<DeckCardArrayAdapter> adapter;
  std::vector<Ref<Button>> buttons;
  Preparation _preparation;
};
