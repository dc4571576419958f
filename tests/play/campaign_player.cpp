/*
 * Plays the campaign by way of the screens: it enters quests, fights them, leaves the results and
 * spends what they brought. PlayMain and PlayDirectly differ in how they reach the battle and
 * share FightAndLeave, which ends on the map or the events. Prepare is the round between battles
 * and ends on the map as well. Decisions are read from the game's models, such as the wallet, the
 * owned cards and the current deck, while spending and deck changes go through taps, so the models
 * must be read again after each purchase or growth.
 */
#include "play/campaign_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "app/base/game_data_manager.h"
#include "app/base/localize_id_converter.h"
#include "app/base/localize_services.h"
#include "app/base/scene_loader.h"
#include "battle/card_manager.h"
#include "battle/player_auto_play.h"
#include "battle/time_control.h"
#include "data/rows/gasha_rows.h"
#include "data/user_data.h"
#include "engine/scene/scenes.h"
#include "progression/cards/limit_break_model.h"
#include "progression/cards/multiple_deck_manager.h"
#include "progression/cards/player_card_data_model.h"
#include "progression/upgradable_parameter_model.h"
#include "screens/cards/unit_card_view.h"
#include "screens/unit_growth/level_up_unit_list_adapter.h"
#include "ui/ui_manager.h"

namespace {

using Cards = PlayerCardDataModel;

constexpr const char* MAP = "NewStageQuestSelect";
// The most cards in a deck, and the most copies of one card that BestDeck puts in it.
constexpr int DECK_SIZE = 15, MOST_COPIES = 3;
// A step of rarity is worth about this many levels when a card is chosen for the deck.
constexpr int LEVELS_A_RARITY = 6;

const std::string LEVEL_OK = "Canvas/Overlay/UnitLevelUpConfirm/Background/Image/Buttons/OK/OK";
const std::string BREAK_OK = "Canvas/Overlay/LimitBreakConfirm/Background/Image/ButtonFrame/OK/OK";
const std::string ACHIEVEMENT = "Achievements/Content/List/Scroll View/Viewport/Content/View_0/Receive";

UserData& Wallet() { return UserData::CreateInstance(); }

// The unit must be owned, as the cached row is dereferenced unchecked. Callers ask again after a
// change instead of keeping the reference.
const TblUserUnit& Owned(int unit_id) { return *Cards::GetCachedTblUserUnit(unit_id); }

// For example, a card of level 10 and rarity 2 is worth 22 and goes ahead of one of level 15 and
// rarity 1, worth 21.
int Worth(const TblUserUnit& owned) {
  return owned.unit_level + LEVELS_A_RARITY * Cards::GetCachedMstUnit(owned.unit_id).rarity;
}

// Whether gold or items could take the unit further now.
bool CanGrow(const TblUserUnit& owned) {
  // Below the present ceiling only the gold for the next level counts, and a balance equal to the
  // cost is enough. At the ceiling only a limit break can help.
  if (owned.unit_level < owned.GetMaxLevelWithLimit()) {
    const auto next = Cards::LoadMstUnitLevelParameter(owned.unit_level + 1, owned.unit_id);
    return next && next->cost <= Wallet().gold();
  }
  return LimitBreakModel::NeedLimitBreak(owned) && LimitBreakModel::EnableDoLimitBreak(owned);
}

}  // namespace

CampaignPlayer::Outcome CampaignPlayer::PlayMain(QuestKey quest, bool playing) {
  ChooseQuest(quest);
  driver->Tap(BATTLE_BUTTON);
  SkipStoryTo("Card");
  return FightAndLeave(playing);
}

// Expects a battle whose scene is up or coming up, and returns once the map or the events page can
// be used.
CampaignPlayer::Outcome CampaignPlayer::FightAndLeave(bool playing) {
  driver->WaitGone("StartText");
  if (playing) TakeTheFastestSeat();
  Outcome outcome;
  outcome.won = Fight(playing);
  // Read before the result is left, as the way out goes on to the Title scene.
  outcome.seconds = TimeControl::Instance()->totalTime.value();
  LeaveResult();
  SkipStoryTo("Title");
  // An event's quest leads back to the events.
  driver->WaitUntil("the map or the events", [] {
    // The page can be listed while the loading canvas still covers it, so both are checked. The
    // list may also be empty for a while, and back() needs an entry.
    const std::vector<std::string>& pages = UIManager::instance()->pages();
    return !pages.empty() && (pages.back() == MAP || pages.back() == "EventSelect") &&
           !UIManager::instance()->LoadCanvas->activeSelf();
  });
  CloseDialog();
  return outcome;
}

// Enters the battle without the map and without a story before it, so the run's quest has to be
// set here before the scene loads.
CampaignPlayer::Outcome CampaignPlayer::PlayDirectly(std::shared_ptr<ITblQuest> quest) {
  GameDataManager& run = *GameDataManager::instance();
  // Has to come before the next line, which moves the pointer away and leaves it empty.
  run.quest = quest->mst();
  run.t_quest = std::move(quest);
  SceneLoader::instance()->LoadScene("Card", true);
  driver->WaitScene("Card");
  return FightAndLeave();
}

// Sets the highest speed that is unlocked and turns auto play on if it is had. From normal speed
// this takes one tap without the upgrade and two with it. The limit of three taps ends the loop if
// the button does not respond, and the check after it reports that.
void CampaignPlayer::TakeTheFastestSeat() {
  const GameSpeed fastest = UpgradableParameterModel::instance().HasUnlocked(UpgradeID::UNLOCK_FAST3X)
                                ? GameSpeed::Fast3x
                                : GameSpeed::Fast2x;
  // The button goes round the speeds that are had.
  for (int tap = 0; tap < 3 && TimeControl::Instance()->currentGameSpeed() != fastest; ++tap)
    driver->Tap("Speed");
  EXPECT_EQ(TimeControl::Instance()->currentGameSpeed(), fastest);
  const Ref<PlayerAutoPlay> automatic = Scenes::FindComponent<PlayerAutoPlay>();
  // The upgrade is asked about first. The button is left alone when auto play is already on, as it
  // can be from an earlier battle.
  if (PlayerAutoPlay::EnableUseAutoPlay() && !automatic->autoPlay) driver->Tap("Auto");
}

// The order matters: rewards fill the wallet before anything is bought, upgrades come before
// draws, new cards are there when the deck is chosen, and RaiseDeck grows only the units of the
// deck then in use.
void CampaignPlayer::Prepare() {
  TakeAchievements();
  BuyUpgrades();
  DrawCards();
  EditDeck();
  RaiseDeck();
  BackToMap();
}

void CampaignPlayer::TakeAchievements() {
  OpenTab(Tab::Achievements);
  for (const char* tab : {"Tabs/Normal", "Tabs/Daily"}) {
    driver->Tap(tab);
    driver->Frames(2);
    // Only the first row is looked at, so this relies on rewards that can be taken standing at the
    // top. The loop ends when that row has none.
    while (driver->CanTap(ACHIEVEMENT)) {
      driver->Tap(ACHIEVEMENT);
      CloseDialog();
    }
  }
}

void CampaignPlayer::BuyUpgrades() {
  // Stage 0 keeps the shop shut.
  BackToMap();
  if (!driver->CanTap("Entries/Shop")) return;
  for (UpgradeID upgrade : {UpgradeID::UNLOCK_FAST3X, UpgradeID::UNLOCK_AUTO_PLAY}) {
    UpgradableParameterModel& upgrades = UpgradableParameterModel::instance();
    // An upgrade that costs too much is passed over without ending the loop, so the second may
    // still be bought. The balance is read again for each, after what the first one took.
    if (upgrades.HasUnlocked(upgrade) || upgrades.GetCost(upgrade) > Wallet().redDiamond()) continue;
    Buy(upgrade);
  }
  BackToMap();
}

void CampaignPlayer::Buy(UpgradeID upgrade) {
  // A purchase leaves the shop open, so the next one does not need to enter it again.
  if (!UIManager::instance()->pages().empty() && UIManager::instance()->pages().back() != "Shop") {
    driver->TapWhenReady("Entries/Shop");
    WaitPage("Shop");
  }
  const std::string name = LocalizeServices::instance()->GetText(
      LocalizeIdConverter::ToUpgradableParameter(static_cast<int>(upgrade)));
  std::string row;
  // The goods are found by the name shown at the start of their texts, not by their position.
  // Hidden rows count as having no text, and the search stops once a row has been found.
  driver->ScrollUntil("Goods/Scroll View", [&] {
    for (const SceneObject& item : driver->Find("Goods/Scroll View/Viewport/Content").children()) {
      const std::vector<std::string> texts =
          item.activeSelf() ? driver->Texts(item.path()) : std::vector<std::string>{};
      if (!texts.empty() && texts.front().starts_with(name)) row = item.path() + "/Product/Buy";
    }
    return !row.empty();
  });
  // A row can be found before it is fully in view, so it is brought there before the tap.
  driver->ScrollIntoView(row);
  driver->TapWhenReady(row);
  CloseDialog();
}

void CampaignPlayer::DrawCards() {
  // Ten draws at a time from the dearest gacha that the balance pays for. Red diamonds are kept for the
  // upgrades until both are had. Only today's two pick-ups are listed.
  std::vector<MstGasha> open;
  // Pick-ups are let in even when they are not open. Those that are not listed today drop out
  // below, when their button turns out not to be shown.
  for (const MstGasha& gacha : MstGasha::GetAllGasha()) {
    if (gacha.is_free && (gacha.IsOpen() || gacha.is_pickup)) open.push_back(gacha);
  }
  // Can be settled once, as nothing in the loop buys an upgrade.
  const bool saving = !UpgradableParameterModel::instance().HasUnlocked(UpgradeID::UNLOCK_FAST3X) ||
                      !UpgradableParameterModel::instance().HasUnlocked(UpgradeID::UNLOCK_AUTO_PLAY);
  const auto balance = [](const MstGasha& gacha) {
    return gacha.takesRedDiamonds() ? Wallet().redDiamond() : Wallet().diamond();
  };
  bool opened = false;
  while (true) {
    std::optional<MstGasha> chosen;
    for (const MstGasha& gacha : open) {
      if (gacha.takesRedDiamonds() && saving) continue;
      // With 300 diamonds and gachas at 10 and 25 a draw, ten draws cost 100 or 250, so the one at
      // 25 is taken. The 50 left pay for neither, and the loop ends. Of two at the same price the
      // first one listed stays.
      if (balance(gacha) >= 10 * gacha.cost && (!chosen || gacha.cost > chosen->cost)) chosen = gacha;
    }
    if (!chosen) return;
    if (!opened) OpenTab(Tab::Gacha);
    opened = true;
    const std::string ten = fmt::format("Content/Gasha{}/Ten", chosen->id);
    if (!driver->IsActive(ten)) {
      // Without this the same gacha would be chosen again and again. Once it is gone, the next
      // dearest gets its turn.
      std::erase_if(open, [&](const MstGasha& gacha) { return gacha.id == chosen->id; });
      continue;
    }
    driver->ScrollIntoView(ten);
    driver->TapWhenReady(ten);
    driver->TapWhenReady("GashaConfirm/Background/Buttons/OK");
    driver->Wait("Gasha/Reveal");
    driver->TapWhenReady("Reveal/Caption/Skip");
    driver->TapWhenReady("GashaResult/Background/Buttons/Close");
    driver->WaitGone("GashaResult");
    CloseDialog();
  }
}

void CampaignPlayer::EditDeck() {
  const std::map<int, int> best = BestDeck();
  std::map<int, int> current;
  // Adds up, because one unit may stand in several rows of the deck. The comparison below then
  // looks at copies alone and not at their order.
  for (const TblUserDeck& row : CardManager::CurrentDeck()) current[row.unit_id] += row.num;
  if (best == current) return;

  OpenTab(Tab::Deck);
  driver->TapTextWhenReady("デッキ編集");
  WaitPage("DeckEdit");
  // Place 0 of the deck is tapped until it is gone, which empties the deck because the cards
  // behind it move up.
  const auto card = [](const char* shelf, int place) {
    return fmt::format("Cards/{0}/Scroll View/Viewport/Content/Card_{1}/Card_{1}", shelf, place);
  };
  while (driver->IsActive(card("Deck", 0))) driver->Tap(card("Deck", 0));
  // The shelf is walked once from its start, since it scrolls only onwards.
  std::map<int, int> wanted = best;
  const std::string shelf = "Cards/Owned/Scroll View";
  driver->ScrollUntil(shelf, [&] {
    // The paths are gathered first, so that no scrolling or tapping happens while the children are
    // being walked.
    std::vector<std::pair<std::string, int>> shown;
    for (const SceneObject& item : driver->Find(shelf + "/Viewport/Content").children()) {
      if (item.activeSelf())
        shown.emplace_back(item.path() + "/" + item.name, item.child(0).Get<UnitCardView>()->unit_id());
    }
    for (const auto& [path, unit_id] : shown) {
      if (!wanted.contains(unit_id)) continue;
      driver->ScrollIntoView(path);
      for (int copy = 0; copy < wanted[unit_id]; ++copy) driver->Tap(path);
      // Taken off the list once added, so a card still in view at the next step is not added
      // twice. An empty list ends the walk.
      wanted.erase(unit_id);
    }
    return wanted.empty();
  });
  driver->Tap("DeckEdit/background/Save/Save");
  WaitPage("DeckSelect");
}

void CampaignPlayer::RaiseDeck() {
  // The lowest card first, so that the deck rises together.
  while (true) {
    // Worked out anew each round, because every step spends gold or items and may put another unit
    // out of reach.
    std::vector<int> growing;
    for (int unit_id : DeckUnits()) {
      if (CanGrow(Owned(unit_id))) growing.push_back(unit_id);
    }
    if (growing.empty()) break;
    const int lowest =
        *std::ranges::min_element(growing, {}, [](int unit_id) { return Owned(unit_id).unit_level; });
    // A step that changed nothing ends the work, as the same unit would be chosen again forever.
    if (!Raise(lowest)) break;
  }
  if (driver->IsActive(LEVEL_UP_DETAIL)) driver->Back();
}

// Takes the unit one step further, by a limit break if its button can be tapped and otherwise by a
// level, and tells whether anything changed.
bool CampaignPlayer::Raise(int unit_id) {
  const auto& listed = [&]() -> const std::vector<TblUserUnit>& {
    return driver->Get<LevelUpUnitListAdapter>("Pages/LevelUpUnitSelect").items();
  };
  // The detail page stays open between steps, so raising the same unit again needs no way through
  // the list. shown_unit counts only while that page is open.
  if (!driver->IsActive(LEVEL_UP_DETAIL) || unit_id != shown_unit) {
    if (driver->IsActive(LEVEL_UP_DETAIL)) driver->Back();
    OpenTab(Tab::LevelUp);
    // The position in the adapter's list is also the number in the card's path, so the unit has to
    // be in that list.
    const auto place = std::ranges::find(listed(), unit_id, &TblUserUnit::unit_id) - listed().begin();
    const std::string card = fmt::format("{}/Card[{}]", LEVEL_UP_GRID, place);
    driver->ScrollIntoView(card);
    driver->TapWhenReady(card);
    driver->Wait(LEVEL_UP_DETAIL);
    driver->Frames();
    shown_unit = unit_id;
  }
  // Kept as plain numbers, since the row is looked up again at the end to compare with them.
  const int level = Owned(unit_id).unit_level, step = Owned(unit_id).current_level_group_index;
  const auto confirm = [&](const std::string& open, const std::string& ok) {
    driver->Tap(open);
    driver->Seconds(0.3);
    if (driver->CanTap(ok)) driver->Tap(ok);
    driver->Seconds(0.3);
    // A confirmation that is still open, for instance because its OK could not be tapped, is
    // closed here so that it does not cover the next step.
    if (driver->IsActive("Canvas/Overlay/UnitLevelUpConfirm") ||
        driver->IsActive("Canvas/Overlay/LimitBreakConfirm"))
      driver->Back();
  };
  if (driver->CanTap(LIMIT_BREAK_BUTTON)) {
    confirm(LIMIT_BREAK_BUTTON, BREAK_OK);
  } else if (driver->CanTap(LEVEL_UP_BUTTON)) {
    confirm(LEVEL_UP_BUTTON, LEVEL_OK);
  }
  // Either number counts as progress: the level for a level up, the group index for a limit break.
  return Owned(unit_id).unit_level != level || Owned(unit_id).current_level_group_index != step;
}

void CampaignPlayer::ResetProgress() {
  BackToMap();
  driver->TapTextWhenReady("リセット");
  driver->TapTextWhenReady("リセットする");
  driver->WaitText("リセットが完了し");
  CloseDialog();
}

// Goes through the owned cards from the most to the least worth and takes up to three copies of
// each until there are 15. With 14 placed, a card owned five times gives just one. Cards of equal
// worth keep the order they were loaded in, so the choice is the same each time. A small
// collection gives a short deck.
std::map<int, int> CampaignPlayer::BestDeck() {
  std::vector<TblUserUnit> owned = Cards::LoadHaveCards();
  std::ranges::stable_sort(owned, std::greater{}, Worth);
  std::map<int, int> deck;
  int size = 0;
  for (const TblUserUnit& unit : owned) {
    const int copies = std::min({unit.num, MOST_COPIES, DECK_SIZE - size});
    // Units without a copy are left out, as a zero entry would make the deck look different from
    // the current one in EditDeck.
    if (copies > 0) deck[unit.unit_id] = copies;
    size += copies;
  }
  return deck;
}

int CampaignPlayer::CurrentDeckId() { return MultipleDeckManager::instance()->GetDeckId(); }

// Each unit once, in the order in which it first appears in the deck.
std::vector<int> CampaignPlayer::DeckUnits() {
  std::vector<int> units;
  for (const TblUserDeck& row : CardManager::CurrentDeck()) {
    if (std::ranges::find(units, row.unit_id) == units.end()) units.push_back(row.unit_id);
  }
  return units;
}

// The mean level weighted by copies: three copies at level 10 and one at level 2 give 32 / 4 = 8.
// An empty deck gives 0 rather than a division by zero.
double CampaignPlayer::DeckLevel() {
  int copies = 0, levels = 0;
  for (const TblUserDeck& row : CardManager::CurrentDeck()) {
    copies += row.num;
    levels += row.num * Owned(row.unit_id).unit_level;
  }
  return copies == 0 ? 0 : static_cast<double>(levels) / copies;
}

void CampaignPlayer::BackToMap() {
  // The detail page is left before a tab is opened, as Raise does too.
  if (driver->IsActive(LEVEL_UP_DETAIL)) driver->Back();
  OpenTab(Tab::Quest);
  CloseDialog();
}

void CampaignPlayer::CloseDialog() {
  // Gives a dialog a few frames to appear. If none does, the rest does nothing, so callers need
  // not know whether to expect one.
  driver->Frames(3);
  // The review prompt is turned down.
  if (driver->IsActive("Overlay/ThreeButtonDialog")) {
    driver->Back();
    driver->WaitGone("Overlay/ThreeButtonDialog");
  }
  // Each answer is tried once and in this order, so a dialog that follows another is closed only
  // if its answer comes later in the list.
  for (const char* answer : {"OK", "はい", "閉じる"}) {
    if (driver->IsActive("Overlay/Dialog") && driver->Shows(answer)) {
      driver->TapTextWhenReady(answer);
      driver->WaitGone("Overlay/Dialog");
    }
  }
}
