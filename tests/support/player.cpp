/*
 * Plays the game through its driver: the steps wait for a scene, page or control, tap it, and wait
 * for what should follow. They build on each other, from the title to the map, a stage, a row and
 * the deck page, then through a story and a battle to its result. The last functions change the
 * game's data directly instead, through the quest rules, the preferences and the user's balances.
 */
#include "support/player.h"

#include <fmt/format.h>

#include <utility>

#include "app/base/game_data_manager.h"
#include "app/base/game_preference.h"
#include "battle/card_manager.h"
#include "battle/coin_data.h"
#include "battle/game_manager.h"
#include "battle/skills/skill_animation_view.h"
#include "data/user_data.h"
#include "engine/scene/scenes.h"
#include "platform/preference_store.h"
#include "progression/quests/game_result_factory.h"
#include "progression/quests/quest_family.h"
#include "screens/stage_map/additional_quest_button.h"
#include "services/rate_my_app.h"
#include "ui/ui_manager.h"

namespace {

constexpr const char* MAP = "NewStageQuestSelect";

// The last entry of the stack is the page in front. While the loading canvas is up no page counts
// as current, nor does one before the manager exists.
bool IsCurrentPage(const std::string& name) {
  const Ref<UIManager> stack = UIManager::instance();
  return stack && !stack->pages().empty() && stack->pages().back() == name &&
         !stack->LoadCanvas->activeSelf();
}

}  // namespace

void PlayerTest::ReachTitle() {
  driver->WaitScene("Title");
  // The sign-in may come up late or not at all, so its button is looked for at every turn. The two
  // frames let a tap take effect before the check that it is gone and the start button is free.
  driver->WaitUntil("the title page", [&] {
    if (driver->CanTap("System/SignIn/Cancel")) driver->Tap("System/SignIn/Cancel");
    driver->Frames(2);
    return !driver->IsActive("System/SignIn") && driver->CanTap(START_BUTTON);
  });
}

void PlayerTest::ReachMap() {
  ReachTitle();
  driver->Tap(START_BUTTON);
  // The terms do not come up in every run, so either outcome ends this wait, and the branch below
  // deals with the terms.
  driver->WaitUntil("the terms or the map",
                    [&] { return driver->IsActive("Overlay/TOS") || IsCurrentPage(MAP); });
  if (driver->IsActive("Overlay/TOS")) {
    driver->TapTextWhenReady("同意する");
    driver->WaitGone("Overlay/TOS");
  }
  WaitPage(MAP);
}

void PlayerTest::RestartToMap() {
  Restart();
  ReachMap();
}

void PlayerTest::WaitPage(const std::string& name) {
  driver->WaitUntil("the page " + name, [&] { return IsCurrentPage(name); });
}

void PlayerTest::OpenTab(Tab tab) {
  // Indexed by Tab, as the footer's buttons are: Tab::Deck is 2, so it taps "Btn2" and waits for
  // "DeckSelect". Options is an overlay and has no entry, which is why it takes its own branch
  // below.
  constexpr const char* PAGES[] = {MAP,     "EventSelect", "DeckSelect", "LevelUpUnitSelect",
                                   "Gasha", "Achievements"};
  const int index = static_cast<int>(tab);
  driver->TapWhenReady(fmt::format("FrontObject/Footer/Btn{}", index));
  driver->Frames();  // The page may be the current one already.
  if (tab == Tab::Options) {
    driver->Wait("Overlay/Options");
  } else {
    WaitPage(PAGES[index]);
  }
}

void PlayerTest::OpenStage(int stage_id) {
  // The map comes back from a battle with the list of the quest's stage open over its pins.
  if (driver->IsActive("QuestSelectView")) {
    driver->TapTextWhenReady("もどる");
    driver->WaitGone("QuestSelectView");
  }
  const std::string pin = fmt::format("Stages/Stage{}", stage_id);
  driver->ScrollIntoView(pin);
  driver->TapWhenReady(pin);
  driver->Frames(2);
}

void PlayerTest::ChooseRow(int row) {
  const std::string list = "QuestSelectView/Scroll View";
  const std::string button = fmt::format("{}/Viewport/Content/item_{}/Quest", list, row);
  driver->Frames(2);
  // The list opens at its end.
  for (int notch = 0; notch < 100 && !driver->CanTap(button); ++notch) {
    driver->Drag({700, 200}, {700, 300});
  }
  driver->Tap(button);
  WaitPage("DeckSelect");
}

// The group is the stage, the difficulty picks the tab, and quest ids count from 1 where rows
// count from 0. Group 3, quest 2, difficulty 1 thus opens "Stage3", the tab "Hard" and row 1.
void PlayerTest::ChooseQuest(QuestKey quest) {
  constexpr const char* TABS[] = {"Normal", "Hard", "VeryHard"};
  OpenStage(quest.group);
  driver->Tap(fmt::format("QuestSelectView/Tabs/{}", TABS[quest.difficulty]));
  ChooseRow(quest.quest_id - 1);
}

void PlayerTest::SkipStoryTo(const std::string& scene) {
  // The story is optional here: if the scene comes up without one, nothing is tapped.
  driver->WaitUntil("the scene " + scene, [&] {
    if (driver->SceneName() == "Story" && driver->CanTap("Canvas/Skip")) driver->Tap("Canvas/Skip");
    return driver->SceneName() == scene;
  });
  driver->WaitScene(scene);
}

// Unlike SkipStoryTo, this needs a story to come, and waits for it first. It then taps every 0.3 s
// until the scene changes.
void PlayerTest::ReadStoryUntil(const std::string& scene) {
  driver->WaitScene("Story");
  driver->WaitUntil("the story's end", [&] {
    driver->TapAt({568, 320});
    driver->Seconds(0.3);
    return driver->SceneName() != "Story";
  });
  driver->WaitScene(scene);
}

std::string PlayerTest::ShopRow(const std::string& title) {
  std::string found;
  driver->ScrollUntil("Goods/Scroll View", [&] {
    for (const SceneObject& row : driver->Find("Goods/Scroll View/Viewport/Content").children()) {
      if (!row.activeSelf()) continue;
      const std::vector<std::string> texts = driver->Texts(row.path());
      // A row's first text is taken as its title. Inactive rows and rows without text are passed
      // over, and the path kept is that of the row's "Product" child.
      if (!texts.empty() && texts.front().starts_with(title)) found = row.path() + "/Product";
    }
    return !found.empty();
  });
  // The search may stop with the row only partly in view.
  driver->ScrollIntoView(found);
  return found;
}

bool PlayerTest::Fight(bool playing) {
  driver->WaitGone("StartText");
  // Tells whether it tapped, so that a turn ends with its first successful tap.
  const auto tap_if_ready = [&](const SceneObject& control) {
    const bool ready = driver->CanTap(control.path());
    if (ready) driver->Tap(control.path());
    return ready;
  };
  // One turn takes at most one action: a ready skill first, then the cheapest card, then the
  // base's level. Nothing is tapped while a skill's animation shows.
  const auto act = [&] {
    if (SkillAnimationView::instance()->isShow) return;
    for (const Ref<Button>& skill : Scenes::Find("Skills")->GetAllInChildren<Button>()) {
      if (skill->interactable && tap_if_ready(skill->object())) return;
    }
    Ref<CardButton> cheapest;
    for (const Ref<CardButton>& card : CardManager::instance()->hands) {
      // Empty places in the hand are skipped, and of cards with equal cost the first is kept.
      if (card && (!cheapest || card->cost() < cheapest->cost())) cheapest = card;
    }
    // A card that cannot be tapped yet falls through to the level check; an empty hand ends the
    // turn.
    if (!cheapest || tap_if_ready(cheapest->object())) return;
    // The level is raised while the cap is under twice the card's cost: for a cost of 300, a cap
    // of 500 leads to a tap and one of 600 does not.
    if (GameManager::instance()->coin->maxCoin < 2 * cheapest->cost())
      tap_if_ready(*Scenes::Find("BaseLevelUp"));
  };
  // Without playing, this only lets time pass until the battle finishes by itself. The limit of
  // 600 replaces the wait's default, as a battle is long.
  driver->WaitUntil(
      "the battle's end",
      [&] {
        if (playing) act();
        driver->Seconds(0.3);
        return GameManager::instance()->hasFinish;
      },
      600);
  return GameDataManager::instance()->previousBattleStatus == GameDataManager::BattleStatus::Win;
}

std::vector<std::string> PlayerTest::LeaveResult() {
  std::vector<std::string> pages;
  driver->WaitUntil("the way out of the battle", [&] {
    if (driver->SceneName() != "Card") return true;
    // Copied at every turn, so the names returned are those on the stack when it was last seen in
    // the battle's scene.
    pages = UIManager::instance()->pages();
    // The last button listed is the one that leads on. When there is none yet, the turn just
    // waits.
    if (const std::vector<std::string> buttons = driver->Buttons(); !buttons.empty())
      driver->Tap(buttons.back());
    driver->Seconds(0.3);
    return false;
  });
  return pages;
}

// The rules settle whichever quest the run has chosen, so this one is put in its place for the
// call and the former choice is put back afterwards. The quest must have a row already, or value()
// throws. Finishing in exactly the target time is enough for the third star.
void PlayerTest::SettleWin(QuestKey quest) {
  GameDataManager& run = *GameDataManager::instance();
  const std::shared_ptr<MstQuest> master = MainQuests::GetQuest(quest);
  master->CacheEquipmentData();
  const auto chosen = std::exchange(run.quest, master);
  const auto chosen_row =
      std::exchange(run.t_quest, std::make_shared<TblQuest>(MainQuests::FindRow(quest).value()));
  GameResultFactory::SettleWin({.time = master->target_time});
  run.quest = chosen;
  run.t_quest = chosen_row;
}

void PlayerTest::ClearThrough(int stage_id, int quest_id) {
  PreferenceStore::SetBool(RateMyApp::QUEST_PREF_KEY, true);
  const QuestKey last{stage_id, quest_id, 0};
  // Goes through the quests in order, since a win is what opens the next. After a boss comes quest
  // 1 of the next group: if group 0 ends with a boss at quest 3, ClearThrough(1, 2) visits 0-1,
  // 0-2, 0-3, 1-1 and 1-2. Quests already won are stepped over without a second reward.
  for (QuestKey key = FIRST_QUEST; key <= last;) {
    if (MainQuests::FindRow(key).value().clear_status == 0) SettleWin(key);
    key = MainQuests::GetQuest(key)->is_boss ? QuestKey{key.group + 1, 1, 0}
                                             : QuestKey{key.group, key.quest_id + 1, 0};
  }
}

void PlayerTest::UnlockEvents() {
  PreferenceStore::SetBool(GamePreference::UNLOCK_ADDITIONAL_QUEST, true);
  // A tab button that is already in the scene is told to look at the preference again; without
  // one, setting the preference is all that is done.
  if (const auto tab = Scenes::FindComponent<AdditionalQuestButton>()) tab->CheckOpenAdditionalQuest();
}

void PlayerTest::SetBalances(std::int64_t gold, std::int64_t diamond, std::int64_t red_diamond) {
  UserData::CreateInstance().SaveWith({gold, diamond, red_diamond});
}
