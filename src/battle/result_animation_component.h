#pragma once

#include "app/base/sound_manager.h"

// Plays the sounds that the result page's animation asks for by its events.
class ResultAnimationComponent final : public Component {
 public:
  SEData winSE = SEData::None;
  SEData starSE = SEData::None;

  void OnWinSE() const { SoundManager::instance()->PlaySEByRandomChannel(winSE); }
  void OnStartSE() const { SoundManager::instance()->PlaySEByRandomChannel(starSE); }

  void AnimationEvent(std::string_view name) override {
    if (name == "OnWinSE") OnWinSE();
    if (name == "OnStartSE") OnStartSE();
  }
};
