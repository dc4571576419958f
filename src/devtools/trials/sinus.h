#pragma once

#include <atomic>

#include "engine/audio/audio_filter.h"

// A test tone in place of the game's sound. Set its fields before it is switched on: from then on they belong
// to the audio thread.
class Sinus final : public AudioFilter {
 public:
  double frequency = 440;
  double gain = 0.05;
  double sampling_frequency = 48000;

  // Writes both channels of a stereo buffer, and only the first of any other. A buffer without channels is
  // left as it is, and the next frame switches the tone off with a message in the log.
  void FilterAudio(std::span<float> samples, int channels) override;

  void Frame() override;

 private:
  double increment = 0;
  double phase = 0;
  std::atomic<int> refusedChannels = 1;
};
