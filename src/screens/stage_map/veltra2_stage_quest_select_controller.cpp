/*
 * Builds the stage map page from stored progress at each showing, and leads its taps to a quest
 * list, another page or an overlay. Show settles the absence first, then fills the map, reopens
 * the last stage if asked to, and makes its offers. The quest lists of a pin and of the event
 * banner both end in OnSelectQuest, which opens the deck page. The gold overlay and the reset
 * dialog answer through callbacks bound to this page, and a reset finishes by running Show again.
 */
#include "screens/stage_map/veltra2_stage_quest_select_controller.h"

#include <fmt/format.h>

#include <utility>

#include "app/base/application_time.h"
#include "app/base/game_data_manager.h"
#include "app/base/game_preference.h"
#include "app/base/sound_manager.h"
#include "app/base/storage_failure.h"
#include "engine/core/run.h"
#include "progression/quests/daily_quest_model.h"
#include "progression/quests/stage_quest_model.h"
#include "progression/reset_reward.h"
#include "progression/rewards/leave_gold.h"
#include "progression/rewards/weekly_bonus.h"
#include "screens/stage_map/result_leave_gold_overlay_component.h"
#include "services/rate_my_app.h"
#include "services/veltra_ranking.h"
#include "ui/deck_select_arguments.h"
#include "ui/reward_reset_confirm_dialog_overlay.h"
#include "ui/ui_manager.h"

namespace {

using Page = Veltra2StageQuestSelectController;
using LastQuestClearBonus = GameConfig::LastQuestClearBonus;

// Whether taking the bonus could not be stored in this run.
const RunLocal<bool> bonus_unkept;

// It comes again at every showing until the player takes it; but once taking it could not be stored, not
// again in this run, or the notice and the offer would take turns for good.
void OfferLastQuestBonus() {
  if (!LastQuestClearBonus::EnableGetBonus() || *bonus_unkept) return;
  const int diamonds = GameDataManager::instance()->config.lastQuestClearBonus.diamondNum;
  // The amount is captured by value because the dialog is answered after this function has
  // returned. It is also the very number that the text promises.
  const auto take = [diamonds] {
    try {
      StageQuestModel::TakeLastQuestClearBonus(diamonds);
    } catch (...) {
      *bonus_unkept = IsStorageFailure(std::current_exception());
      // Thrown on, so that noting the failure here does not hide it from the code that handles it.
      throw;
    }
  };
  UIManager::instance()->ShowDialog(
      fmt::format("クエストを全てクリアしたので、\n赤ダイヤ{}個をプレゼントします！", diamonds), take,
      "はい");
}

void AskForReview() {
  const RateMyApp& review = *RateMyApp::instance();
  if (review.IsShowRateMyAppOnSceneLoad()) review.ShowRateMyApp(RateMyApp::RateType::Quest);
}

// The placeholders are numbered because the text names the gold first, while it comes last among
// the arguments.
std::string ResetQuestion() {
  return fmt::format(
      "進行状況、ユニットのレベル、取得ゴールドをリセットします。\n"
      "☆☆☆クリア報酬（ダイヤ）とステージクリア報酬（軍備）を\n"
      "もう一度獲得できるようになります。\n"
      "獲得ユニット・軍備・クリアタイムは保持されます。\n\n"
      "今リセットすると以下の報酬が獲得できます。\n"
      "初期所持ゴールド  <color=red>{2}GOLD</color>\n"
      "ダイヤ  <color=red>{0}個</color>\n"
      "赤ダイヤ  <color=red>{1}個</color>\n",
      ResetReward::GetNormalDiamondNum(), ResetReward::EstimateGetDiamondNum(),
      ResetReward::GetResetInitialGold());
}

// Without a service that is available and signed in, no score is sent and nothing else changes.
void OnProgressReset() {
  VeltraRanking& ranking = *VeltraRanking::instance();
  if (ranking.IsAvailable() && ranking.IsAuthenticated()) {
    ranking.SendScore(VeltraRanking::RankingKey::ResetNum, ResetReward::GetResetNum());
  }
}

}  // namespace

void Veltra2StageQuestSelectController::Show(const std::any& data) {
  BaseTitlePageController::Show(data);
  // This has to come before ReopenLastStage, which may open a stage's quests again further down.
  questSelect->OnClickBackButton();
  SoundManager::instance()->PlayBGM(bgm, true, true);
  OfferLeaveGold();
  resetButton->object().parent()->SetActive(StageQuestModel::IsCleared(GameConfig::RESET_POINT_QUEST));
  map->UpdateView(StageQuestModel::GetOpenStages(),
                  [this](const TblStage& stage) { OnClickPin(stage, QuestDifficulty::Normal); });
  ReopenLastStage();
  OfferLastQuestBonus();
  banner->StartLoadAssetBundle(AssetBundleNameHelper::ToDateBonusBanner(WeeklyBonus::instance().val()));
  AskForReview();

  const bool past_tutorial = GamePreference::GetBool(GamePreference::PrefKey::TutorialClear);
  for (const Ref<SceneObject>& entry : {shop, equipmentShop, dayOfWeekEvent}) entry->SetActive(past_tutorial);
}

void Veltra2StageQuestSelectController::OnBack() {
  BaseTitlePageController::OnBack();
  questSelect->OnClickBackButton();
}

void Veltra2StageQuestSelectController::OfferLeaveGold() {
  LeaveGold& absence = LeaveGold::instance().SetConfig(GameDataManager::instance()->config.leaveGoldConfig);
  const std::int64_t now = ApplicationTime::instance()->GetTime();
  // A long absence only brings up the button here and stays unclaimed until CreditLeaveGold runs.
  // One that is too short is ended at once, without a button.
  const bool long_enough = absence.EnableGetLeaveGold(now);
  leaveGoldButton->object().SetActive(long_enough);
  // A clock that stands before the leave moment has been set back, and the absence waits for it to come
  // round.
  if (!long_enough && !absence.LeftAfter(now)) absence.EndTooShort(now);
}

void Veltra2StageQuestSelectController::ReopenLastStage() {
  GameDataManager& run = *GameDataManager::instance();
  // Reading the flag also clears it, so one request reopens the list once and later showings start
  // from the plain map.
  if (!std::exchange(run.showQuestSelectPage, false)) return;
  // With no quest, or one of another kind, the cast gives null and no list is opened.
  if (const auto quest = std::dynamic_pointer_cast<MstQuest>(run.quest)) {
    // The quest's stage must exist, as value() throws on an empty result.
    OnClickPin(StageQuestModel::GetStage(quest->stage_id).value(),
               static_cast<QuestDifficulty>(quest->difficulty));
  }
}

void Veltra2StageQuestSelectController::OnClickPin(const TblStage& stage, QuestDifficulty showDifficulty) {
  using enum QuestDifficulty;
  const auto open = StageQuestModel::GetOpenQuests(stage.stage_id);
  questSelect->UpdateView(stage, open.at(Normal), open.at(Hard), open.at(VeryHard),
                          Bind(*this, &Page::OnSelectQuest), showDifficulty);
}

void Veltra2StageQuestSelectController::OnClickEventBanner() {
  using enum QuestDifficulty;
  // The day is read once for the header and the three lookups, so a change of day in between
  // cannot mix two days in one list.
  const int day = DailyQuestModel::GetCurrentDay();
  const auto open = [day](QuestDifficulty difficulty) {
    return DailyQuestModel::GetOpenQuest(day, static_cast<int>(difficulty));
  };
  questSelect->UpdateView(DailyQuestSelectHeader(day), open(Normal), open(Hard), open(VeryHard),
                          Bind(*this, &Page::OnSelectQuest), Normal);
}

void Veltra2StageQuestSelectController::OnSelectQuest(std::shared_ptr<ITblQuest> quest) {
  UIManager::instance()->ShowPage("DeckSelect", DeckSelectArguments{std::move(quest), true});
}

// The amounts in the question are worked out at the tap, not when the page was shown.
void Veltra2StageQuestSelectController::OnClickRewardResetButton() {
  UIManager::instance()->ShowOverlay(
      "RewardResetConfirm",
      RewardResetConfirmDialogOverlay::DialogArguments{ResetQuestion(), Bind(*this, &Page::ResetProgress)});
}

void Veltra2StageQuestSelectController::ResetProgress() {
  // The hook is set before the reset starts, so that it is in place whenever the reset calls it.
  ResetReward::onResetProgress() = OnProgressReset;
  ResetReward::ResetProgressAndAddReward();

  UIManager& manager = *UIManager::instance();
  // An earlier page may still hold a quest that is no longer open.
  manager.ForgetEarlierPages();
  manager.HideOverlay();
  manager.ShowDialog("リセットが完了し、報酬が付与されました!!", {}, "OK");
  // Show decides only about the button's parent, so the button itself is switched off here.
  resetButton->object().SetActive(false);
  // A direct call rebuilds this page in place, from the progress as the reset has left it.
  Show({});
}

void Veltra2StageQuestSelectController::OnClickLeaveGold() {
  UIManager::instance()->ShowOverlay(
      "ResultLeaveGold", ResultLeaveGoldOverlayComponent::DialogArguments{
                             GameDataManager::instance()->maxBaseGold, Bind(*this, &Page::CreditLeaveGold)});
}

void Veltra2StageQuestSelectController::CreditLeaveGold(std::int64_t gold, bool watchedVideo) {
  // The claim comes first: should it throw, the button is still there for another try.
  LeaveGold::instance().Claim(gold, ApplicationTime::instance()->GetTime(), watchedVideo);
  leaveGoldButton->object().SetActive(false);
}

void Veltra2StageQuestSelectController::OnClickShop() { UIManager::instance()->ShowPage("Shop"); }

void Veltra2StageQuestSelectController::OnClickEquipmentShop() {
  UIManager::instance()->ShowPage("EquipmentShop");
}
