/*
 * Plays the menus, battles and stories by calling the click handlers of buttons found by path.
 * Each script is a routine that presses, waits for the screen to follow, and looks the next button
 * up afresh. A lookup that fails throws Missing, which ends the whole script. Loops without a
 * count of their own run until the player cannot pay or the scene's objects are gone.
 */
#include "devtools/automation/automation_actions.h"

#include <vector>

#include "battle/game_manager.h"
#include "engine/canvas/button.h"
#include "engine/core/random.h"
#include "ui/ui_manager.h"
#include "ui/widgets/ext_button.h"

namespace {

// Each path starts with the name of a root object. Renaming or moving an object on the way makes
// its script end with Missing.
constexpr const char* START = "Canvas/Pages/Title/TitleBackground/StartButton";
constexpr const char* STAGES = "Canvas/Pages/NewStageQuestSelect/Scroll View/Viewport/Content/Stages";
constexpr const char* QUESTS = "Canvas/Pages/NewStageQuestSelect/QuestSelectView/Scroll View/Viewport";
constexpr const char* BATTLE = "Canvas/Pages/DeckSelect/Footer/Button/Button";

constexpr const char* UNITS_TAB = "Canvas/FrontObject/Footer/Btn3";
constexpr const char* UNITS = "Canvas/Pages/LevelUpUnitSelect/Content/Scroll View/Viewport/Content";
constexpr const char* LEVEL_UP = "Canvas/Overlay/UnitLevelUpDetail/Background/LevelUpButton/LevelUpButton";
constexpr const char* LEVEL_UP_ANSWERS = "Canvas/Overlay/UnitLevelUpConfirm/Background/Image/Buttons";
constexpr const char* LIMIT_BREAK =
    "Canvas/Overlay/UnitLevelUpDetail/Background/LimitBreakButton/LimitBreakButton";
constexpr const char* LIMIT_BREAK_ANSWERS = "Canvas/Overlay/LimitBreakConfirm/Background/Image/ButtonFrame";

constexpr const char* RESULT_PAGES = "ResultCanvas/Pages";
constexpr const char* WIN = "ResultCanvas/Pages/Result/WIN";
constexpr const char* RESULT_NEXT = "ResultCanvas/Pages/Result/NextButton/NextButton";
constexpr float REWARD_SECONDS = 0.75f;

void PressAny(const std::vector<Ref<ExtButton>>& units) {
  const int count = static_cast<int>(units.size());
  const Ref<ExtButton> unit = count > 0 ? units[Random::Range(0, count)] : nullptr;
  // Covers an empty list as well as a unit that has gone since the list was gathered.
  if (!unit) throw BaseAutomationSceneAction::Missing("unit to raise");
  unit->onClick();
}

// Also when the battle was left before its end.
bool BattleIsOver() {
  const Ref<GameManager> game = GameManager::instance();
  return !game || game->hasFinish;
}

}  // namespace

SceneObject& BaseAutomationSceneAction::ObjectAt(const std::string& path) const {
  if (const Ref<SceneObject> found = manager->GetObjectWithPath(path)) return *found;
  throw Missing(path);
}

// Finds hidden and disabled buttons too, so callers check activeInHierarchy or interactable where
// it matters.
Button& BaseAutomationSceneAction::ButtonAt(const std::string& path) const {
  if (const Ref<Button> found = manager->GetComponentWithPath<Button>(path)) return *found;
  throw Missing("button at " + path);
}

void BaseAutomationSceneAction::PressLastButton(const SceneObject& parent) {
  const std::vector<Ref<Button>> buttons = parent.GetAllInChildren<Button>();
  // The parent may be found while it is switched off, and pressing its buttons then would act on a
  // screen that is not on show.
  if (!parent.activeInHierarchy() || buttons.empty()) throw Missing("button on show in " + parent.path());
  buttons.back()->onClick();
}

Routine TitleAutomationAction::Step() {
  // The start button may already be hidden, and then the script goes straight to its errand.
  if (const Button& start = ButtonAt(START); start.object().activeInHierarchy()) {
    start.onClick();
    co_await Seconds(0.5f);
  }
  // A key that was never set reads as false, so starting a quest is the default.
  Routine errand = manager->GetValue<bool>(Veltra2AutomationConstants::LEVELUP) ? RaiseUnits() : StartQuest();
  co_await errand;
}

Routine TitleAutomationAction::StartQuest() {
  PressLastButton(ObjectAt(STAGES));
  co_await Seconds(0.5f);
  PressLastButton(ObjectAt(QUESTS));
  co_await Seconds(1.5f);
  ButtonAt(BATTLE).onClick();
}

Routine TitleAutomationAction::RaiseUnits() {
  ButtonAt(UNITS_TAB).onClick();
  co_await Seconds(2.5f);
  const std::vector<Ref<ExtButton>> units = ObjectAt(UNITS).GetAllInChildren<ExtButton>();
  while (true) {
    PressAny(units);
    co_await Seconds(2);
    // Stays with one unit, taking a level and a limit break in turn. A refused payment ends the
    // script; when neither button can be pressed any more, the script goes back and draws another
    // unit from the same list.
    while (true) {
      bool paid = co_await TryLevelUp();
      if (paid) paid = co_await TryLimitBreak();
      if (!paid) co_return;
      if (!ButtonAt(LEVEL_UP).interactable && !ButtonAt(LIMIT_BREAK).interactable) break;
      co_await Seconds(0.2f);
    }
    UIManager::instance()->ClickBackButton();
  }
}

// A disabled button counts as true, since nothing was refused: the limit break must still get its
// turn.
Task<bool> TitleAutomationAction::TryLevelUp() {
  if (ButtonAt(LEVEL_UP).interactable) {
    ButtonAt(LEVEL_UP).onClick();
    co_await RealSeconds(0.2f);
    if (!Confirm(LEVEL_UP_ANSWERS)) co_return false;
  }
  co_await Seconds(0.2f);
  co_return true;
}

Task<bool> TitleAutomationAction::TryLimitBreak() {
  if (!ButtonAt(LIMIT_BREAK).interactable) co_return true;
  ButtonAt(LIMIT_BREAK).onClick();
  co_await Seconds(0.25f);
  co_return Confirm(LIMIT_BREAK_ANSWERS);
}

bool TitleAutomationAction::Confirm(const std::string& answers) const {
  // Read before the press, which may change the button. Cancel closes the question when OK cannot
  // be pressed, and the false result tells the caller to stop.
  const bool possible = ButtonAt(answers + "/OK/OK").interactable;
  ButtonAt(answers + (possible ? "/OK/OK" : "/Cancel/Cancel")).onClick();
  return possible;
}

Routine CardAutomationAction::Step() {
  co_await Seconds(0.2f);
  while (!BattleIsOver()) co_await Seconds(1);
  co_await RealSeconds(1);
  // After a defeat the object is there but hidden, and the script ends. If the battle was left and
  // the result canvas is gone, ObjectAt throws Missing, which ends it too.
  if (!ObjectAt(WIN).activeInHierarchy()) co_return;

  co_await Seconds(2);
  ButtonAt(RESULT_NEXT).onClick();
  const Ref<SceneObject> pages = ObjectAt(RESULT_PAGES);
  // Pages change over frames: another press in this one would skip the first reward.
  co_await Seconds(REWARD_SECONDS);
  // Runs until the pages are destroyed with their scene. After a press it waits 0.75 seconds for
  // the page to change; with no page on show it looks again after 0.2 seconds.
  while (pages) {
    const Ref<Component> page = pages->GetInChildren<IUIPageController>().As<Component>();
    const bool shown = page && page->object().activeInHierarchy();
    if (shown) PressLastButton(page->object());
    co_await Seconds(shown ? REWARD_SECONDS : 0.2f);
  }
}

Routine StoryAutomationAction::Step() {
  co_await Seconds(3);
  // The button sits on the root canvas itself. The reference turns empty when that is destroyed,
  // which ends the loop.
  for (const Ref<Button> screen = ButtonAt("Canvas"); screen;) {
    screen->onClick();
    co_await Seconds(2);
  }
}
