/*
 * Works out the gold for an absence when the overlay opens, then reports it to the opener in one
 * of two ways: the plain amount on OK, or an amount scaled by how the video ended. Both use the
 * amount and the callback that Show has kept, so Show must run before either button can be
 * answered.
 */
#include "screens/stage_map/result_leave_gold_overlay_component.h"

#include <fmt/format.h>

#include <utility>

#include "app/base/application_time.h"
#include "app/base/game_data_manager.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "progression/rewards/leave_gold.h"
#include "progression/upgradable_parameter_model.h"
#include "services/video_advertisement.h"
#include "ui/ui_manager.h"

namespace {

// The rate is a fraction of this range: at 0.3 the video is offered for a roll up to 30,000, about
// three times in ten.
constexpr float OFFER_ROLL = 100'000;
constexpr std::int64_t VIDEO_RATE = 2;
// For a video that could not be watched to its end.
constexpr float CONSOLATION_RATE = 1.2f;

}  // namespace

void ResultLeaveGoldOverlayComponent::Show(const std::any& data) {
  // The cast throws std::bad_any_cast unless the opener passed exactly a DialogArguments.
  const auto& arg = std::any_cast<const DialogArguments&>(data);
  LeaveGold& absence = LeaveGold::instance().SetConfig(GameDataManager::instance()->config.leaveGoldConfig);
  const float rate = UpgradableParameterModel::instance().GetValue(UpgradeID::LEAVE_GOLD_VALUE_RATE);
  getGold = absence.GetGold(ApplicationTime::instance()->GetDateTime(), arg.baseGold, rate);
  message->text = fmt::format("{}Goldを獲得しました!!", getGold);
  onFinishCallback = arg.onFinishCallback;
  BaseOverlayComponent::Show(data);
  // A refused video turns the button off, so each showing has to turn it on again.
  rewardVideoButton->interactable = true;
  rewardVideoButton->object().SetActive(Random::Range(0.0f, OFFER_ROLL) <=
                                        absence.config.rewardVideoRate * OFFER_ROLL);
}

void ResultLeaveGoldOverlayComponent::OnClickOK() {
  Close(SEData::Cancel, [this] { onFinishCallback(getGold, false); });
}

// A video that the service would not start leaves the claim as it stood, with the plain amount to take.
void ResultLeaveGoldOverlayComponent::OnClickRewardVideo() {
  // A video that is unsupported or not ready counts as failed and pays at once; only a refused
  // start pays nothing.
  if (!VideoAdvertisement::IsSupported() || !VideoAdvertisement::IsRewardVideoReady()) {
    OnVideoEnded(VideoAdResult::Failed);
  } else if (!VideoAdvertisement::ShowRewardVideo(
                 Bind(*this, &ResultLeaveGoldOverlayComponent::OnVideoEnded))) {
    rewardVideoButton->interactable = false;
    UIManager::instance()->ShowDialog(std::string(VideoAdvertisement::FAILURE_MESSAGE), {}, "はい");
  }
}

void ResultLeaveGoldOverlayComponent::OnVideoEnded(VideoAdResult result) {
  if (result == VideoAdResult::Finished) {
    const std::int64_t gold = SaturatingMultiply(getGold, VIDEO_RATE);
    PayAndAnnounce(gold, true, fmt::format("{}Gold獲得しました.", gold));
  } else {
    // The fraction is dropped: 1,001 gold becomes 1,201.
    PayAndAnnounce(TruncateToInt64(static_cast<float>(getGold) * CONSOLATION_RATE), false,
                   "エラーが発生したため、再度時間をおいて確認してください。\n"
                   "エラーが発生したため、1.2倍のGoldを獲得しました。");
  }
}

// The gold is paid before the dialog opens, because the back key closes a dialog without an answer.
void ResultLeaveGoldOverlayComponent::PayAndAnnounce(std::int64_t gold, bool watched,
                                                     std::string announcement) {
  UIManager& manager = *UIManager::instance();
  manager.HideOverlay(object());
  onFinishCallback(gold, watched);
  manager.ShowDialog(std::move(announcement), {}, "はい");
}
