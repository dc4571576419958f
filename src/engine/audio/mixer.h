#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

class AudioFilter;

// One playing of a clip: what its source says on the main thread and the mixer reads on the audio thread.
struct Voice {
  std::shared_ptr<const std::string> encoded;
  double startTime = 0;
  std::atomic<float> gain = 1;
  std::atomic<bool> loop = false;
  std::atomic<bool> held = false;
  std::atomic<bool> stopped = false;
};

// Sums the voices for the sound device. All decoding happens inside `Render`, so on the device's thread, and
// with no device not at all. Nothing flows back: the game cannot tell whether anybody listens.
class Mixer final {
 public:
  static Mixer& current();

  Mixer();
  ~Mixer();

  // Until a device is connected, voices are dropped.
  void set_connected(bool connected);
  void Play(std::shared_ptr<const Voice> voice);
  void AddFilter(AudioFilter& filter);
  // Once this returns, the filter is not running and is never called again.
  void RemoveFilter(AudioFilter& filter);

  // Overwrites `samples` with the next stretch of sound, in the format of `OggStream`.
  void Render(std::span<float> samples);

 private:
  struct Channel;

  bool MixInto(std::span<float> samples, Channel& channel);

  std::mutex _mutex;
  bool _connected = false;
  std::vector<Channel> _channels;
  std::vector<AudioFilter*> _filters;
  std::vector<float> _decoded;
};
