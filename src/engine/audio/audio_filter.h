#pragma once

#include <span>

#include "engine/scene/component.h"

// A component that, while it is switched on, may rewrite everything that goes to the sound device.
class AudioFilter : public Component {
 public:
  // Runs on the audio thread, so it may touch nothing but the component's own fields, and must not throw. The
  // samples are interleaved, 48000 frames a second. With no device it never runs.
  virtual void FilterAudio(std::span<float> samples, int channels) = 0;

  void Enabled() final;
  void Disabled() final;
};
