#pragma once

#include <string>

#include "engine/canvas/button.h"
#include "platform/outside/advert_card.h"
#include "screens/result/reward_pages.h"

// A page that offers a bonus for watching a video. The bonus is paid and saved the moment the video has run
// to its end; what follows only announces it. The player gets one try.
class VideoAdUIController final : public AfterBattlePage {
 public:
  using RewardType = VideoAdRewardType;
  using VideoAdUIArgument = ::VideoAdUIArgument;

  // The watch button.
  Ref<Button> button;

  void Show(const std::any& data) override { arg = std::any_cast<VideoAdUIArgument>(data); }
  void OnClickShowVideo() { ShowVideoAd(); }
  // Both pass the offer up.
  void OnNext() const { arg.OnNext(); }
  void OnBackCardGet() const { OnNext(); }

 private:
  void ShowVideoAd();
  void OnVideoEnded(VideoAdResult result) const;
  void PayEquipment() const;
  void PayCurrency() const;
  // A dialog whose button ends the offer.
  void Conclude(std::string message) const;

  VideoAdUIArgument arg;
};
