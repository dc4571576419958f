/*
 * Shows one deck at a time out of a map loaded beforehand, and keeps `MultipleDeckManager` in step
 * with the choice. `SetUpData` fills the map before `Show` reads it, and `OnBack` fills it again
 * because an editor may have saved meanwhile. A deck button leads to `SelectDeck`, which changes
 * cards, current deck and equipment in turn. Starting a battle copies the quest into
 * `GameDataManager` and then loads the next scene.
 */
#include "screens/deck/deck_select_page_controller.h"

#include "app/base/game_data_manager.h"
#include "app/base/option_data.h"
#include "app/base/scene_loader.h"
#include "data/rows/quest_rows.h"
#include "progression/cards/multiple_deck_manager.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/equipment/equipment_model.h"
#include "screens/equipment/equipment_edit_argument.h"
#include "ui/ui_manager.h"

namespace {

constexpr int CARD_WIDTH = 120;

int CurrentDeckId() { return MultipleDeckManager::instance()->GetDeckId(); }

std::vector<EditPageCardData> ConvertDeckCardDataList(const std::vector<TblUserDeck>& deck) {
  std::vector<EditPageCardData> cards;
  for (const TblUserDeck& row : deck)
    cards.push_back({PlayerCardDataModel::GetCachedMstUnit(row.unit_id), row});
  return cards;
}

// A quest without a story never has one due, whatever the option says. Otherwise the option forces
// it, or the quest must be both uncleared and its story unread.
bool IsOpeningStoryDue(const IMstQuest& quest, const ITblQuest& row) {
  const bool unseen = row.clear_status == 0 && !row.quest_best_time().pre_quest_story_read;
  return !quest.start_story.empty() && (OptionData::GetAlwaysShowStory() || unseen);
}

}  // namespace

Routine DeckSelectPageController::SetUpData() {
  deckData = PlayerCardDataModel::GetAllDeck();
  co_return;
}

void DeckSelectPageController::Show(const std::any& data) {
  BaseTitlePageController::Show(data);
  // Throws `std::bad_any_cast` unless the page was opened with its own arguments.
  args = std::any_cast<Arguments>(data);
  startButton->SetActive(args.showStartBattleButton);
  tutorialArrow->SetEnable(args.showStartBattleButton);

  buttons = buttonFrame->GetAllInChildren<Button>();
  for (int i = 0; i < std::ssize(buttons); ++i) {
    // The page can be shown repeatedly with the same buttons; without this, one press would select
    // its deck several times.
    buttons[i]->onClick.Unsubscribe(*this);
    // Buttons count from 0 and deck ids from 1, so the third button selects deck 3.
    buttons[i]->onClick.Subscribe(*this, [this, i] { SelectDeck(i + 1); });
  }
  adapter = std::make_shared<DeckCardArrayAdapter>(cardTemplate, CARD_WIDTH);
  scroll->SetAdapter(adapter);
  RefreshCardView(CurrentDeckId());
  UpdateEquipmentsView(CurrentDeckId());
}

void DeckSelectPageController::OnBack() {
  BaseTitlePageController::OnBack();
  deckData = PlayerCardDataModel::GetAllDeck();
  RefreshCardView(CurrentDeckId());
  UpdateEquipmentsView(CurrentDeckId());
}

// The cards come first: an id missing from the map throws there, before the current deck is
// changed. The manager counts from 0, so deck 3 is stored as index 2.
void DeckSelectPageController::SelectDeck(int deck_id) {
  RefreshCardView(deck_id);
  MultipleDeckManager::instance()->SetIndex(deck_id - 1);
  UpdateEquipmentsView(deck_id);
}

void DeckSelectPageController::RefreshCardView(int deck_id) {
  const std::vector<EditPageCardData> cards = ConvertDeckCardDataList(deckData.at(deck_id));
  adapter->Clear();
  adapter->AddRange(cards);
  SelectedButton(deck_id);
}

void DeckSelectPageController::SelectedButton(int deck_id) {
  for (int i = 0; i < std::ssize(buttons); ++i) {
    buttons[i]->object().Find("DeckSelect")->Get<Image>()->set_enabled(deck_id == i + 1);
  }
}

void DeckSelectPageController::UpdateEquipmentsView(int deck_id) {
  const bool unlocked = EquipmentModel::EnableUseEquipment();
  equipmentLock->SetActive(!unlocked);
  equipmentButton->interactable = unlocked;
  // While equipment is locked, the icons are left as they are.
  if (!unlocked) return;

  for (const TblUserDeckEquipment& slot : EquipmentModel::GetEquipmentsAreEquippedWith(deck_id)) {
    AssetBundleSpriteLoader& icon = *equipmentIcons.at(slot.index);
    const MstEquipment* piece = slot.mstEquipment();
    // An empty slot hides its image, or the icon of the deck shown before would stay in it.
    icon.object().Get<Image>()->set_enabled(piece != nullptr);
    if (piece != nullptr) icon.StartLoadAssetBundle(AssetBundleNameHelper::ToEquipmentIcon(piece->image));
  }
}

void DeckSelectPageController::OnClickStartBattle() {
  if (!args.t_quest) throw std::logic_error("the deck page was opened without a quest");
  GameDataManager& run = *GameDataManager::instance();
  run.battleType = GameDataManager::BattleType::QuestAndDailyQuest;
  run.quest = args.t_quest->mst();
  run.t_quest = args.t_quest;
  run.storyFile = run.quest->start_story;

  const bool story_first = IsOpeningStoryDue(*run.quest, *run.t_quest);
  // Set only on the way through the story. Without one, the scene "Card" is loaded directly.
  if (story_first) run.moveType = MoveType::Battle;
  SceneLoader::instance()->LoadScene(story_first ? "Story" : "Card", true);
}

void DeckSelectPageController::OnClickDeckEdit() { UIManager::instance()->ShowPage("DeckEdit"); }

void DeckSelectPageController::OnClickEquipmentEdit() {
  UIManager::instance()->ShowPage("EquipmentEdit", EquipmentEditArgument{CurrentDeckId()});
}

void DeckSelectPageController::OnClickBackButton() { UIManager::instance()->Back(); }
