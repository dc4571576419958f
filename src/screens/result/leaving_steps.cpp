/*
 * Holds the last steps on the way out of a battle's result. The retry step asks whether to play
 * again and otherwise lets the sequence go on; the scene change leaves notes in the game data for
 * the next scene and loads it.
 */
#include "screens/result/leaving_steps.h"

#include <string>

#include "app/base/game_data_manager.h"
#include "app/base/option_data.h"
#include "app/base/scene_loader.h"
#include "battle/pause_menu_component.h"
#include "data/rows/quest_rows.h"
#include "engine/core/clock.h"
#include "ui/ui_manager.h"

namespace {

// Empty when there is none to play.
std::string ClosingStory(const ResultData& result) {
  // Without the result's own flag, the option to show stories each time still lets one play.
  if (!result.isShowStory && !OptionData::GetAlwaysShowStory()) return {};
  return result.isWin ? result.quest->win_story : result.quest->lose_story;
}

}  // namespace

void RetrySequenceAction::OnStart(ISequentialActionController& controller) {
  const auto ui = UIManager::instance();
  ui->HideOverlay();
  // Accepting restarts the battle, while declining moves the sequence on to its next step.
  ui->ShowConfirmDialog({.text = "もう一度同じクエストを行いますか？",
                         .okCallback = PauseMenuComponent::RestartBattle,
                         .cancelCallback = NextOf(controller)});
}

void RetrySequenceAction::OnFinish() { UIManager::instance()->HideOverlay(); }

void SceneChangeAction::MovePage() const {
  const auto game = GameDataManager::instance();
  game->showQuestSelectPage = resultData.setShowQuestSelected;
  // Puts time back to normal speed before the next scene loads.
  Clock::set_timeScale(1);

  const std::string story = ClosingStory(resultData);
  if (!story.empty()) {
    // The file name is set before the Story scene is loaded. Without a story these fields stay
    // untouched and Title loads directly.
    game->storyFile = story;
    game->moveType = MoveType::Title;
  }
  SceneLoader::instance()->LoadScene(story.empty() ? "Title" : "Story", true);
}
