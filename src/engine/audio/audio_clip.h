#pragma once

#include <filesystem>
#include <memory>
#include <string>

// An Ogg Vorbis file. It is read when it is first needed and stays compressed in memory; copies share it. A
// default clip is none. Main thread only.
class AudioClip final {
 public:
  AudioClip() = default;
  explicit AudioClip(std::filesystem::path file);

  explicit operator bool() const { return _source != nullptr; }
  bool operator==(const AudioClip&) const = default;

  // These throw when the file is missing or is no Ogg Vorbis.
  double length() const;
  std::shared_ptr<const std::string> encoded() const;

 private:
  struct Source;

  const Source& Loaded() const;

  std::shared_ptr<Source> _source;
};
