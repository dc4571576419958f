/*
 * Plays the reward video, pays the bonus if it ran to its end, and announces the outcome. After a
 * result, control leaves through `arg.OnNext`, handed either to a dialog or to the equipment page.
 */
#include "screens/result/video_ad_ui_controller.h"

#include <fmt/format.h>

#include <utility>

#include "app/base/option_data.h"
#include "app/base/sound_manager.h"
#include "progression/rewards/reward_utility.h"
#include "services/video_advertisement.h"
#include "ui/ui_manager.h"

void VideoAdUIController::ShowVideoAd() {
  // Turned off before the readiness check, so a tap uses up the try even when no video is ready.
  button->interactable = false;
  if (!VideoAdvertisement::IsRewardVideoReady()) return;
  SoundManager::instance()->SetBGMVolume(0);
  // The music is muted by now, so a video that does not start must still pass through
  // `OnVideoEnded`, which restores the volume.
  if (!VideoAdvertisement::ShowRewardVideo(Bind(*this, &VideoAdUIController::OnVideoEnded))) {
    OnVideoEnded(VideoAdResult::Failed);
  }
}

void VideoAdUIController::OnVideoEnded(VideoAdResult result) const {
  SoundManager::instance()->SetBGMVolume(OptionData::GetBGMVolume());
  if (result != VideoAdResult::Finished) {
    Conclude(std::string(VideoAdvertisement::FAILURE_MESSAGE));
  } else if (arg.reward == RewardType::Equipment) {
    PayEquipment();
  } else {
    PayCurrency();
  }
}

void VideoAdUIController::PayEquipment() const {
  using Page = EquipmentGetUIController;
  RewardUtility::PayVideoAd(arg);
  UIManager::instance()->ShowPage(
      "EquipmentGet", Page::Arguments{arg.equipment.value(), arg.OnNext, Page::GetEquipmentType::VideoAds});
}

void VideoAdUIController::PayCurrency() const {
  const bool gold = arg.reward == RewardType::Gold;
  RewardUtility::PayVideoAd(arg);
  Conclude(gold ? fmt::format("{} GOLD獲得しました!", arg.value)
                : fmt::format("ダイヤ{}個獲得しました！", arg.value));
}

void VideoAdUIController::Conclude(std::string message) const {
  UIManager::instance()->ShowDialog(std::move(message), arg.OnNext, "はい");
}
