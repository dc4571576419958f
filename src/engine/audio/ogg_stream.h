#pragma once

#include <memory>
#include <span>
#include <string>

// Decodes Ogg Vorbis data bit by bit into the mixer's format, so that no tune is ever held decoded.
class OggStream final {
 public:
  static constexpr int RATE = 48000;
  static constexpr int CHANNELS = 2;

  // Reads the headers only.
  explicit OggStream(std::shared_ptr<const std::string> encoded);
  ~OggStream();

  // Nothing else may be asked of a stream that is not valid.
  bool valid() const;
  double length() const;
  void Seek(double seconds);
  // Fills `samples`, interleaved, and says how many it had; fewer than asked for means that it is over.
  std::size_t Read(std::span<float> samples, bool loop);

 private:
  struct Decoder;

  std::unique_ptr<Decoder> _decoder;
};
