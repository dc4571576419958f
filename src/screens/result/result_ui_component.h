#pragma once

#include <memory>

#include "engine/canvas/button.h"
#include "screens/result/reward_pages.h"
#include "screens/result/sequential_action_controller.h"

// The page "Result", on which every battle ends. It shows the outcome and lines up what comes after it: the
// rewards, the video offer, the retry question and the way out. Its object has an animator with the triggers
// "Win" and "Lose", whose clips end with the event "OnFinishAnimation".
//
// From here on the back key is off: every step has to be ended by its own button, or the queue would stall.
class ResultUIComponent final : public AfterBattlePage {
 public:
  using ResultData = ::ResultData;

  Ref<SceneObject> resultCanvas, Win, Lose, timeFrame;
  Ref<Text> time, targetTIme;
  // One child for each star, with a toggle "Star" that is interactable when the star was earned.
  Ref<SceneObject> Stars;
  Ref<Button> RestartButton, nextButton;
  // May be none.
  Ref<Button> videoPostButton;
  Ref<GoldGetUIController> goldGetUIController;

  void Show(const std::any& data) override;
  void UpdateUI(bool isWin, float timeValue, const IMstQuest* quest, ClearStatus status);

  void Next();
  void NextAction() { sequences->Next(); }
  void OnClickVideoPost();
  void OnFinishAnimation() { SetButtonsInteractable(true); }

  void AnimationEvent(std::string_view name) override;

 private:
  void SetButtonsInteractable(bool interactable);
  void QueueSteps();

  ResultData resultData;
  std::unique_ptr<SequentialActionController> sequences;
};
