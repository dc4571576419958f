/*
 * Works on interleaved float samples in memory, from raw audio to a finished Ogg Vorbis clip.
 * Lengths in seconds go through SamplesIn, which counts the values of all channels together, so
 * cuts fall between whole frames. Mixing, cutting and scaling change the recording in place, while
 * ToMono and EncodeOgg leave it as it is and return something new.
 */
#include "content/sound/recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/disk.h"
#include "content/sound/program.h"
#include "platform/files.h"

namespace content {
namespace {

// Vorbis overshoots a little when it is decoded; this leaves room for that.
constexpr double PEAK_CEILING = -3;
constexpr double INAUDIBLE_BELOW_PEAK = -48;
constexpr double CLOSING_FADE_SECONDS = 0.01;

// Converts to a ratio of amplitudes, not of power: -20 gives 0.1, and PEAK_CEILING gives about
// 0.708.
double ToAmplitude(double decibels) { return std::pow(10.0, decibels / 20); }

// The view borrows the vector's memory, so it must not outlive the vector or be kept across a
// resize.
template <typename Sample>
std::string_view BytesOf(const std::vector<Sample>& samples) {
  return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(Sample)};
}

}  // namespace

Recording Recording::LoadRaw(const std::filesystem::path& file, int channels) {
  const std::string bytes = files::Read(file);
  // The division drops an incomplete float at the end: 10 bytes give 2 samples, of which 8 bytes
  // are copied.
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
  return Recording(channels, std::move(samples));
}

void Recording::SaveRaw(const std::filesystem::path& file) const { UpdateFile(file, BytesOf(_samples)); }

// Rounds to whole frames before it multiplies by the channels: 0.01 seconds are 441 frames, or 882
// values in stereo.
size_t Recording::SamplesIn(double seconds) const { return std::lround(seconds * RATE) * _channels; }

float Recording::Peak() const {
  float peak = 0;
  for (float sample : _samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

Recording Recording::ToMono() const {
  std::vector<float> mono(_samples.size() / _channels);
  // Dividing before adding yields the mean of the channels, which cannot be louder than the
  // loudest of them.
  for (size_t i = 0; i < mono.size() * _channels; ++i) mono[i / _channels] += _samples[i] / _channels;
  return Recording(1, std::move(mono));
}

void Recording::Mix(const Recording& other) {
  // Growing adds zeros, so a longer `other` plays on alone. Samples are paired by index, so both
  // recordings need the same number of channels.
  _samples.resize(std::max(_samples.size(), other._samples.size()));
  for (size_t i = 0; i < other._samples.size(); ++i) _samples[i] += other._samples[i];
}

void Recording::CloseLoop(double seconds) {
  const size_t length = SamplesIn(seconds);
  // The remainder lets a long tail wrap more than once: with a length of 100, sample 250 is added
  // to sample 50. This must happen before the resize drops the tail.
  for (size_t i = length; i < _samples.size(); ++i) _samples[i % length] += _samples[i];
  _samples.resize(length);
}

void Recording::TrimTail() {
  // In a silent recording the floor is 0, and since no sample lies below that, nothing is cut.
  const double floor = Peak() * ToAmplitude(INAUDIBLE_BELOW_PEAK);
  size_t end = _samples.size();
  while (end > 0 && std::abs(_samples[end - 1]) < floor) --end;
  // The search may stop inside a frame; in stereo an end of 7 becomes 6, which keeps the channels
  // in step.
  _samples.resize(end - end % _channels);

  const size_t fade = std::min(SamplesIn(CLOSING_FADE_SECONDS), _samples.size());
  // Counts from the back, so the very last sample is multiplied by 0 and earlier ones by steadily
  // more.
  for (size_t i = 0; i < fade; ++i) _samples.rbegin()[i] *= float(i) / fade;
}

void Recording::Normalise(double level, double window_seconds) {
  const size_t window = SamplesIn(window_seconds);
  // `energy` is a running sum of squares over the last `window` samples: each step adds the newest
  // and takes away the one that has left.
  double energy = 0, most_energy = 0;
  for (size_t i = 0; i < _samples.size(); ++i) {
    energy += _samples[i] * _samples[i];
    if (i >= window) energy -= _samples[i - window] * _samples[i - window];
    most_energy = std::max(most_energy, energy);
  }
  // Silence has neither a level nor a peak to divide by.
  if (most_energy == 0) return;

  // The smaller gain wins. With a level of -20, a loudest stretch of 0.05 asks for a gain of 2,
  // but a peak of 0.5 allows only about 1.42. A sound shorter than the window is still divided by
  // the whole window, as if silence followed it.
  const double gain =
      std::min(ToAmplitude(level) / std::sqrt(most_energy / window), ToAmplitude(PEAK_CEILING) / Peak());
  for (float& sample : _samples) sample *= gain;
}

std::string Recording::EncodeOgg(int quality) const {
  std::vector<int16_t> pcm;
  pcm.reserve(_samples.size());
  // Full scale becomes 32767, so samples must lie between -1 and 1 to fit into 16 bits.
  for (float sample : _samples) pcm.push_back(std::lround(sample * INT16_MAX));

  const ScratchFolder scratch;
  UpdateFile(scratch / "pcm", BytesOf(pcm));
  // The stream's serial number is random unless it is given.
  RunProgram({"oggenc", "--quiet", "--serial=1", "--raw", "--raw-rate=" + std::to_string(RATE),
              "--raw-chan=" + std::to_string(_channels), "--quality=" + std::to_string(quality), "-o",
              scratch / "ogg", scratch / "pcm"});
  return files::Read(scratch / "ogg");
}

}  // namespace content
