#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "platform/outside/advert_card.h"
#include "ui/base_overlay_component.h"

// Tells what the base camp has earned while the player was away, and sometimes offers a video that doubles
// it. It stores nothing itself: its opener is told how much to credit. Closed without an answer, it leaves
// the claim standing.
class ResultLeaveGoldOverlayComponent final : public BaseOverlayComponent {
 public:
  struct DialogArguments {
    std::int64_t baseGold = 0;
    // Told the gold to credit, and whether a video was watched to its end for it.
    std::function<void(std::int64_t, bool)> onFinishCallback;
  };

  Ref<Text> message;
  Ref<Button> okButton, rewardVideoButton;

  void Show(const std::any& data) override;
  void OnClickOK();
  void OnClickRewardVideo();

 private:
  void OnVideoEnded(VideoAdResult result);
  void PayAndAnnounce(std::int64_t gold, bool watched, std::string announcement);

  std::int64_t getGold = 0;
  std::function<void(std::int64_t, bool)> onFinishCallback;
};
