/*
 * Keeps a playing position by the engine's clock and steers a voice that the mixer sounds.
 * LateFrame passes on the settings and moves the position; a jump replaces the voice by a new one.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/core/application.h"

void AudioSource::Play() {
  Stop();
  if (!clip || !isActiveAndEnabled()) return;
  _current = clip;
  // Loading may throw, so the playing flag is set only afterwards.
  StartVoice();
  _playing = true;
}

void AudioSource::Stop() {
  StopVoice();
  _playing = false;
  _time = 0;
}

void AudioSource::set_time(double seconds) {
  if (!_playing) return;
  StopVoice();
  _time = std::clamp(seconds, 0.0, _current.length());
  StartVoice();
}

void AudioSource::LateFrame() {
  UpdateVoice();
  if (!_playing || Application::paused()) return;
  _time += Clock::deltaTime(TimeBase::Real);
  const double length = _current.length();
  if (_time < length) return;
  _playing = loop && length > 0;
  // Carries the surplus into the next loop: 2.1 seconds into a 2 second clip becomes 0.1.
  _time = _playing ? std::fmod(_time, length) : 0;
}

void AudioSource::Paused(bool /*paused*/) { UpdateVoice(); }

void AudioSource::StartVoice() {
  auto encoded = _current.encoded();
  _voice = std::make_shared<Voice>();
  _voice->encoded = std::move(encoded);
  _voice->startTime = _time;
  UpdateVoice();
  Mixer::current().Play(_voice);
}

void AudioSource::StopVoice() {
  // Only a flag, so that the mixer can fade the sound out.
  if (_voice) _voice->stopped = true;
  _voice = nullptr;
}

void AudioSource::UpdateVoice() {
  if (!_voice) return;
  _voice->gain = std::clamp(volume, 0.0f, 1.0f) * (group ? group->gain : 1.0f);
  _voice->loop = loop;
  _voice->held = Application::paused();
}
