/*
 * Reads a sound file on first use and keeps its encoded bytes. Both getters go through Loaded,
 * whose result lands in the source that copies of the clip share, so one read serves them all.
 */
#include "engine/audio/audio_clip.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/audio/ogg_stream.h"

struct AudioClip::Source {
  std::filesystem::path file;
  std::shared_ptr<const std::string> encoded;
  double length = 0;
};

AudioClip::AudioClip(std::filesystem::path file)
    : _source(std::make_shared<Source>(Source{std::move(file)})) {}

double AudioClip::length() const { return Loaded().length; }

std::shared_ptr<const std::string> AudioClip::encoded() const { return Loaded().encoded; }

const AudioClip::Source& AudioClip::Loaded() const {
  if (!_source) throw std::runtime_error("no audio clip");
  if (_source->encoded) return *_source;
  std::ostringstream bytes;
  bytes << std::ifstream(_source->file, std::ios::binary).rdbuf();
  auto encoded = std::make_shared<const std::string>(std::move(bytes).str());
  const OggStream stream(encoded);
  if (!stream.valid()) throw std::runtime_error("cannot read the sound " + _source->file.string());
  _source->length = stream.length();
  // Set last because it marks the clip as loaded: after a failure it is still empty, and the next
  // call tries again.
  _source->encoded = std::move(encoded);
  return *_source;
}
