/*
 * Runs the pause overlay, whose ways out all undo the stopped game. Closing it restarts time where
 * it stood, while restart and quit share one helper that returns the speed to normal and loads
 * another scene.
 */
#include "battle/pause_menu_component.h"

#include "app/base/game_data_manager.h"
#include "app/base/scene_loader.h"
#include "app/base/sound_manager.h"
#include "battle/time_control.h"
#include "engine/animation/animator.h"
#include "services/interstitial_advertisement.h"
#include "services/video_recording.h"
#include "ui/ui_manager.h"

namespace {

// Ends a running capture for good, where closing the menu only resumes it. The speed goes back to
// normal before the load, as the menu is left while the game stands still.
void LeaveFor(std::string scene) {
  SoundManager::instance()->PlaySEByRandomChannel(SEData::Decide);
  if (const auto recorder = VideoRecording::instance(); recorder->IsCapturing()) recorder->StopRecoding();
  TimeControl::Instance()->set_currentGameSpeed(GameSpeed::Normal);
  SceneLoader::instance()->LoadScene(std::move(scene), false);
}

}  // namespace

void PauseMenuComponent::Show(const std::any&) { object().Get<Animator>()->SetTrigger("show"); }

void PauseMenuComponent::OnClickClose() {
  SoundManager::instance()->PlaySEByRandomChannel(SEData::Cancel);
  if (const auto recorder = VideoRecording::instance(); recorder->IsCapturing()) recorder->ResumeRecording();
  TimeControl::Instance()->Restart();
  UIManager::instance()->HideOverlay();
}

void PauseMenuComponent::RestartBattle() { LeaveFor("Card"); }

void PauseMenuComponent::OnClickQuit() {
  // These flags are set before the scene is loaded, so the title scene finds them in place when it
  // starts.
  const auto data = GameDataManager::instance();
  data->showQuestSelectPage = true;
  data->previousBattleStatus = GameDataManager::BattleStatus::None;
  InterstitialAdvertisement::instance()->IsNeedCalculateQuitAdvertisements = true;
  LeaveFor("Title");
}
