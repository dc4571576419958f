/*
 * Fills the result page from the record given to `Show` and builds the queue of steps that follows
 * it. Several steps keep a reference to `resultData`, so the record has to stay in that member
 * while the queue lives. The buttons are off until the animator's event turns them on, and then
 * `Next` plays the queue one step at a time. A win that is not stored shows the store and give-up
 * buttons instead, and a successful store replaces the record and builds the queue anew.
 */
#include "screens/result/result_ui_component.h"

#include <initializer_list>

#include "app/base/game_utils.h"
#include "app/base/option_data.h"
#include "app/base/sound_manager.h"
#include "data/rows/quest_rows.h"
#include "engine/animation/animator.h"
#include "engine/canvas/toggle.h"
#include "screens/result/leaving_steps.h"
#include "screens/result/reward_steps.h"
#include "services/video_advertisement.h"
#include "services/video_recording.h"
#include "ui/ui_manager.h"

namespace {

constexpr const char* NOT_STORED =
    "この勝利は保存できませんでした。\n空き容量を確保して、再試行してください。";
constexpr const char* STILL_NOT_STORED =
    "まだ保存できません。\n空き容量を確保してから、もう一度お試しください。";
constexpr const char* STORED_NOW = "勝利を保存しました。";
constexpr const char* GIVE_UP_QUESTION =
    "この勝利を保存せずに、マップへ戻りますか？\n勝利も報酬も記録されません。";

}  // namespace

void ResultUIComponent::Show(const std::any& data) {
  UIManager::instance()->enableBackKey = false;
  // A tap during the opening animation must not start the queue; `OnFinishAnimation` turns the
  // buttons on again.
  SetButtonsInteractable(false);
  // The page takes its own copy, because the steps go on reading the record after this call has
  // returned. Data of another type makes the cast throw.
  resultData = std::any_cast<ResultData>(data);
  resultCanvas->SetActive(true);
  UpdateUI(resultData.isWin, resultData.time, resultData.quest.get(), resultData.clearStatus);
  ShowWhetherStored(resultData.unsaved ? NOT_STORED : "");
  QueueSteps();
  object().Get<Animator>()->SetTrigger(resultData.isWin ? "Win" : "Lose");
}

void ResultUIComponent::UpdateUI(bool isWin, float timeValue, const IMstQuest* quest, ClearStatus status) {
  for (const Ref<SceneObject>& part : {Win, Stars, timeFrame}) part->SetActive(isWin);
  Lose->SetActive(!isWin);
  RestartButton->object().SetActive(!isWin);
  if (videoPostButton) videoPostButton->object().SetActive(VideoRecording::instance()->IsCapturing());
  // After a defeat the time and star values keep their former content.
  if (!isWin) return;

  time->text = GameUtils::toTimeFormat(timeValue);
  // Without a quest the time is still shown, but the target time and the stars are left as they
  // were.
  if (quest == nullptr) return;
  targetTIme->text = FloatExtention::toTimeString(quest->target_time);
  for (int i = 0; i < Stars->childCount(); ++i) {
    // Bit i of the status belongs to child i: a status of 5, binary 101, marks the first and third
    // stars and leaves the second off.
    Stars->child(i).Find("Star")->Get<Toggle>()->interactable = (static_cast<int>(status) >> i & 1) != 0;
  }
}

// Replaces any former queue together with its steps. Nothing starts until `Next` is called. A win
// with 10 diamonds and one item, without stars, video or retry, plays gold, diamonds, item and
// scene change in that order.
void ResultUIComponent::QueueSteps() {
  using enum EquipmentGetUIController::GetEquipmentType;
  using std::make_unique;
  ResultData& result = resultData;
  sequences = make_unique<SequentialActionController>();
  SequentialActionController& steps = *sequences;

  if (result.isWin) steps.AddQueue(make_unique<GoldGetUISequenceAction>(result, goldGetUIController));
  if (result.isWin && result.diamond > 0) steps.AddQueue(make_unique<DiamondGetUISequenceAction>(result));
  if (result.item) steps.AddQueue(make_unique<ItemGetUISequenceAction>(result));
  if (result.oneStarReward) {
    steps.AddQueue(make_unique<EquipmentGetUISequenceAction>(*result.oneStarReward, OneStar));
  }
  if (result.fullStarReward) {
    steps.AddQueue(make_unique<EquipmentGetUISequenceAction>(*result.fullStarReward, FullStar));
  }
  // Readiness is asked while the queue is built, so a video that becomes ready later adds no
  // offer.
  if (result.videoAds && VideoAdvertisement::IsRewardVideoReady()) {
    steps.AddQueue(make_unique<VideoAdUISequenceAction>(result));
  }
  if (result.isShowRetry) steps.AddQueue(make_unique<RetrySequenceAction>());
  // Added without a condition, so even a defeat without rewards has a step that leads away from
  // the page.
  steps.AddQueue(make_unique<SceneChangeAction>(result));
}

void ResultUIComponent::Next() {
  // A recording still running is stopped before the first step covers the page.
  if (const auto recorder = VideoRecording::instance(); recorder->IsCapturing()) recorder->StopRecoding();
  SoundManager::instance()->PlaySEByRandomChannel(SEData::Decide);
  NextAction();
}

// Runs the same settling of the same victory again, which lands whole or not at all. A win that has been
// stored offers this no more, and the battle stores it only once.
void ResultUIComponent::OnClickStoreAgain() {
  SoundManager::instance()->PlaySEByRandomChannel(SEData::Decide);
  if (!resultData.unsaved) return;
  // Without a callback the attempt counts as failed, since calling an empty function would throw.
  std::optional<ResultData> stored = storeWin ? storeWin() : std::nullopt;
  if (!stored) return ShowWhetherStored(STILL_NOT_STORED);
  // Assigning into the member keeps its address, so references to it stay valid. The queue must be
  // rebuilt afterwards, because its steps were chosen from the former record.
  resultData = std::move(*stored);
  UpdateUI(resultData.isWin, resultData.time, resultData.quest.get(), resultData.clearStatus);
  ShowWhetherStored(STORED_NOW);
  QueueSteps();
}

// Only opens the question; the record and the queue stay untouched here.
void ResultUIComponent::OnClickGiveUp() {
  SoundManager::instance()->PlaySEByRandomChannel(SEData::Decide);
  UIManager::instance()->ShowConfirmDialog(GIVE_UP_QUESTION, "もどる", "あきらめる", giveUpWin);
}

// Next and the store and give-up pair exclude each other. The note depends on its text alone, so
// the message of success can stand beside Next.
void ResultUIComponent::ShowWhetherStored(const std::string& note) {
  for (const Ref<Button>& button : {storeButton, giveUpButton})
    button->object().SetActive(resultData.unsaved);
  nextButton->object().SetActive(!resultData.unsaved);
  unsavedNote->text = note;
  unsavedNote->object().parent()->SetActive(!note.empty());
}

void ResultUIComponent::OnClickVideoPost() {
  const auto recorder = VideoRecording::instance();
  if (!OptionData::GetVideoRecording() || !recorder->IsCapturing()) return;
  recorder->StopRecoding();
  videoPostButton->object().SetActive(false);
}

void ResultUIComponent::AnimationEvent(std::string_view name) {
  if (name == "OnFinishAnimation") OnFinishAnimation();
}

void ResultUIComponent::SetButtonsInteractable(bool interactable) {
  for (const Ref<Button>& button : {nextButton, RestartButton, storeButton, giveUpButton})
    button->interactable = interactable;
}
