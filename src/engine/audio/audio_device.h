#pragma once

// The sound card, playing the run's mixer for as long as this exists. Only a host with a window makes one,
// after the run has begun, and lets it go before the run ends. Where no device opens the game is silent.
class AudioDevice final {
 public:
  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool open() const { return _open; }

 private:
  bool _open = false;
};
