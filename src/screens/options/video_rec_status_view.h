#pragma once

#include "app/base/option_data.h"
#include "engine/canvas/image.h"
#include "services/video_recording.h"

// Shows on the image of its object whether battles are being recorded.
class VideoRecStatusView final : public Component {
 public:
  Sprite onImage, offImage;

  void Enabled() override {
    const bool recording = OptionData::GetVideoRecording() && VideoRecording::instance()->IsSupported();
    object().Get<Image>()->sprite = recording ? onImage : offImage;
  }
};
