#include "content/sound/midi_length.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace content {
namespace {

constexpr uint32_t META_EVENT = 0xFF;
constexpr uint32_t SET_TEMPO = 0x51;

class MidiReader final {
 public:
  explicit MidiReader(std::string_view bytes) : _rest(bytes) {}

  bool done() const { return _rest.empty(); }

  MidiReader Take(size_t size) {
    if (size > _rest.size()) throw std::runtime_error("the MIDI file is cut short");
    const MidiReader taken(_rest.substr(0, size));
    _rest.remove_prefix(size);
    return taken;
  }

  uint32_t Number(size_t size) {
    uint32_t number = 0;
    for (unsigned char byte : Take(size)._rest) number = number << 8 | byte;
    return number;
  }

  // Seven bits to a byte; the eighth says that more follow.
  uint32_t VariableNumber() {
    uint32_t number = 0, byte = 0;
    do {
      byte = Number(1);
      number = number << 7 | (byte & 0x7F);
    } while (byte & 0x80);
    return number;
  }

  MidiReader Chunk() {
    Take(4);  // Its name.
    return Take(Number(4));
  }

 private:
  std::string_view _rest;
};

// Returns the track's length in ticks. abc2midi writes a status byte before every event, and no
// system-exclusive events.
uint32_t ReadTrack(MidiReader track, uint32_t& microseconds_per_beat) {
  uint32_t ticks = 0;
  while (!track.done()) {
    ticks += track.VariableNumber();
    const uint32_t status = track.Number(1);
    if (status == META_EVENT) {
      const uint32_t kind = track.Number(1);
      MidiReader data = track.Take(track.VariableNumber());
      if (kind == SET_TEMPO) microseconds_per_beat = data.Number(3);
    } else {
      const bool is_program_or_pressure = status >> 4 == 0xC || status >> 4 == 0xD;
      track.Take(is_program_or_pressure ? 1 : 2);
    }
  }
  return ticks;
}

}  // namespace

double MidiLength(std::string_view file) {
  MidiReader reader(file);
  MidiReader header = reader.Chunk();
  header.Take(4);  // The format and the number of tracks.
  const double ticks_per_beat = header.Number(2);

  uint32_t ticks = 0, microseconds_per_beat = 500'000;
  while (!reader.done()) ticks = std::max(ticks, ReadTrack(reader.Chunk(), microseconds_per_beat));
  return std::round(ticks / ticks_per_beat) * microseconds_per_beat / 1e6;
}

}  // namespace content
