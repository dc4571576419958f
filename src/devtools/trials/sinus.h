#pragma once

#include "engine/audio/audio_filter.h"

// A test tone in place of the game's sound. Set its fields before it is switched on: from then on they belong
// to the audio thread.
class Sinus final : public AudioFilter {
 public:
  double frequency = 440;
  double gain = 0.05;
  double sampling_frequency = 48000;

  // Writes both channels of a stereo buffer, and only the first of any other.
  void FilterAudio(std::span<float> samples, int channels) override;

 private:
  double increment = 0;
  double phase = 0;
};
