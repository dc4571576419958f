/*
 * Overwrites the audio buffer with a sine wave whose phase carries over from one buffer to the
 * next, so that the tone does not start afresh with each.
 */
#include "devtools/trials/sinus.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "app/base/console.h"
#include "engine/scene/scene_object.h"

void Sinus::FilterAudio(std::span<float> samples, int channels) {
  if (channels < 1) {
    refusedChannels = channels;
    return;
  }
  constexpr double FULL_TURN = 2 * std::numbers::pi;
  // In radians for each step of the loop: 440 Hz at 48000 gives about 0.0576, or some 109 steps a
  // turn.
  increment = frequency * FULL_TURN / sampling_frequency;
  for (std::size_t i = 0; i + channels <= samples.size(); i += channels) {
    phase += increment;
    samples[i] = static_cast<float>(gain * std::sin(phase));
    if (channels == 2) samples[i + 1] = samples[i];
    if (phase > FULL_TURN) phase = 0;
  }
}

void Sinus::Frame() {
  // 1 stands for nothing refused, since refused counts are below 1. The exchange below restores
  // it.
  if (refusedChannels >= 1) return;
  object().SetActive(false);  // The audio thread calls no more once this has returned.
  Console::LogError(fmt::format("the test tone has stopped: it was given a buffer of {} channels",
                                refusedChannels.exchange(1)));
}
