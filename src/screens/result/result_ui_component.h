#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/canvas/button.h"
#include "screens/result/reward_pages.h"
#include "screens/result/sequential_action_controller.h"

// The page "Result", on which every battle ends. It shows the outcome and lines up what comes after it: the
// rewards, the video offer, the retry question and the way out. Its object has an animator with the triggers
// "Win" and "Lose", whose clips end with the event "OnFinishAnimation".
//
// From here on the back key is off: every step has to be ended by its own button, or the queue would stall.
//
// A win that the save could not take shows its time and stars with a note that it is not stored, and in place
// of Next offers to store it again or to give it up. Once it is stored, the rewards follow as after any win.
class ResultUIComponent final : public AfterBattlePage {
 public:
  using ResultData = ::ResultData;

  Ref<SceneObject> resultCanvas, Win, Lose, timeFrame;
  Ref<Text> time, targetTIme;
  // One child for each star, with a toggle "Star" that is interactable when the star was earned.
  Ref<SceneObject> Stars;
  Ref<Button> RestartButton, nextButton;
  // For a win that is not stored: its note, and the buttons that store it and give it up.
  Ref<Text> unsavedNote;
  Ref<Button> storeButton, giveUpButton;
  // The battle's: stores the win once more, and gives the record as stored, or none while it cannot be.
  std::function<std::optional<ResultData>()> storeWin;
  std::function<void()> giveUpWin;
  // May be none.
  Ref<Button> videoPostButton;
  Ref<GoldGetUIController> goldGetUIController;

  void Show(const std::any& data) override;
  void UpdateUI(bool isWin, float timeValue, const IMstQuest* quest, ClearStatus status);

  void Next();
  void NextAction() { sequences->Next(); }
  void OnClickVideoPost();
  void OnFinishAnimation() { SetButtonsInteractable(true); }
  void OnClickStoreAgain();
  void OnClickGiveUp();

  void AnimationEvent(std::string_view name) override;

 private:
  void SetButtonsInteractable(bool interactable);
  void QueueSteps();
  // The buttons for a win that is stored or not, and a note on it; none when the note is empty.
  void ShowWhetherStored(const std::string& note);

  ResultData resultData;
  std::unique_ptr<SequentialActionController> sequences;
};
