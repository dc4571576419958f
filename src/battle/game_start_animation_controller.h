#pragma once

#include "app/base/sound_manager.h"
#include "battle/game_manager.h"

// Answers the events of the start banner's clip. It sits, with the animator, on a child of the banner.
class GameStartAnimationController final : public Component {
 public:
  void OnPlayStartAnimationSE() { SoundManager::instance()->PlaySEByRandomChannel(SEData::GameStart); }

  void OnFinishAnimation() {
    GameManager::instance()->OnFinishStartAnimation();
    object().parent()->Destroy();
  }

  void AnimationEvent(std::string_view name) override {
    if (name == "OnPlayStartAnimationSE") OnPlayStartAnimationSE();
    if (name == "OnFinishAnimation") OnFinishAnimation();
  }
};
