/*
 * Turns a press of the stop button into a click sound, a paused video capture if one is running,
 * and a stopped game.
 */
#pragma once

#include "app/base/sound_manager.h"
#include "battle/time_control.h"
#include "services/video_recording.h"

// Behind the battle's stop button.
class GameUIController final : public Component {
 public:
  void OnClickStop() {
    SoundManager::instance()->PlaySEByRandomChannel(SEData::Decide);
    if (const auto recorder = VideoRecording::instance(); recorder->IsCapturing()) recorder->PauseRecording();
    TimeControl::Instance()->Stop(true);
  }
};
