/*
 * Adds up the voices for the sound device. Play queues a channel, and Render mixes all channels,
 * drops the finished ones, runs the filters over the sum and clamps it last. One lock guards the
 * lists, while a voice's settings are read as they stand.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_filter.h"
#include "engine/audio/ogg_stream.h"
#include "engine/core/run.h"

struct Mixer::Channel {
  std::shared_ptr<const Voice> voice;
  float gain;
  std::unique_ptr<OggStream> stream;
  bool over = false;
};

Mixer& Mixer::current() {
  static const RunLocal<Mixer> mixer;
  return *mixer;
}

Mixer::Mixer() = default;

Mixer::~Mixer() = default;

void Mixer::set_connected(bool connected) {
  const std::lock_guard lock(_mutex);
  _connected = connected;
  _channels.clear();
}

void Mixer::Play(std::shared_ptr<const Voice> voice) {
  const std::lock_guard lock(_mutex);
  // Without a device nothing would render the channels, and they would pile up.
  if (_connected) _channels.push_back({.voice = voice, .gain = voice->gain});
}

void Mixer::AddFilter(AudioFilter& filter) {
  const std::lock_guard lock(_mutex);
  _filters.push_back(&filter);
}

void Mixer::RemoveFilter(AudioFilter& filter) {
  // Waits for a Render under way, so the filter is not called again once this returns.
  const std::lock_guard lock(_mutex);
  std::erase(_filters, &filter);
}

void Mixer::Render(std::span<float> samples) {
  const std::lock_guard lock(_mutex);
  std::ranges::fill(samples, 0.0f);
  for (Channel& channel : _channels) channel.over = !MixInto(samples, channel);
  std::erase_if(_channels, [](const Channel& channel) { return channel.over; });
  for (AudioFilter* filter : _filters) filter->FilterAudio(samples, OggStream::CHANNELS);
  for (float& sample : samples) sample = std::clamp(sample, -1.0f, 1.0f);
}

// False when the voice has nothing more to give.
bool Mixer::MixInto(std::span<float> samples, Channel& channel) {
  const Voice& voice = *channel.voice;
  const bool stopped = voice.stopped;
  // Stopped before it was heard, so there is nothing to fade.
  if (stopped && !channel.stream) return false;
  // A held voice keeps its place in silence, unless it is stopped.
  if (voice.held) return !stopped;
  if (!channel.stream) {
    // Opened at the first rendering, not in Play.
    channel.stream = std::make_unique<OggStream>(voice.encoded);
    if (!channel.stream->valid()) return false;
    if (voice.startTime > 0) channel.stream->Seek(voice.startTime);
  }
  _decoded.resize(samples.size());
  const std::size_t count = channel.stream->Read(_decoded, voice.loop);

  // The gain slides over the whole stretch: a jump, or a sudden stop, would click.
  const float from = std::exchange(channel.gain, stopped ? 0.0f : voice.gain.load());
  const float slope = (channel.gain - from) / samples.size();
  for (std::size_t i = 0; i < count; ++i) samples[i] += _decoded[i] * (from + slope * i);
  // A stopped voice gets this one stretch to fade out; a short read means the clip has ended.
  return !stopped && count == samples.size();
}
