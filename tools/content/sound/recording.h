#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// Sound as interleaved samples, full scale at 1. Levels are in decibels below full scale.
class Recording final {
 public:
  static constexpr int RATE = 44100;

  explicit Recording(int channels, std::vector<float> samples = {})
      : _channels(channels), _samples(std::move(samples)) {}

  // Raw files hold bare 32-bit floats.
  static Recording LoadRaw(const std::filesystem::path& file, int channels);
  void SaveRaw(const std::filesystem::path& file) const;

  const std::vector<float>& samples() const { return _samples; }
  bool IsSilent() const { return Peak() == 0; }

  Recording ToMono() const;
  void Mix(const Recording& other);

  // Cuts at `seconds` and lays what rang on beyond over the start, so that the repeat has no seam.
  void CloseLoop(double seconds);
  // Drops the end that has died away, and fades the last moment so that it does not click.
  void TrimTail();

  // Scales the sound so that its loudest stretch of `window_seconds` has this mean level, or less when its
  // peaks would otherwise come too near full scale. Silence stays silence.
  void Normalise(double level, double window_seconds);

  // `quality` is Vorbis's own scale, from 0 to 10.
  std::string EncodeOgg(int quality) const;

 private:
  size_t SamplesIn(double seconds) const;
  float Peak() const;

  int _channels;
  std::vector<float> _samples;
};

}  // namespace content
