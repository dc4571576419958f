#include "devtools/trials/sinus.h"

#include <cmath>
#include <numbers>

void Sinus::FilterAudio(std::span<float> samples, int channels) {
  constexpr double FULL_TURN = 2 * std::numbers::pi;
  increment = frequency * FULL_TURN / sampling_frequency;
  for (std::size_t i = 0; i + channels <= samples.size(); i += channels) {
    phase += increment;
    samples[i] = static_cast<float>(gain * std::sin(phase));
    if (channels == 2) samples[i + 1] = samples[i];
    if (phase > FULL_TURN) phase = 0;
  }
}
