/*
 * Plays ABC notation by way of files in a scratch folder: abc2midi turns the tune into MIDI,
 * fluidsynth records that with the instrument bank, and the result is loaded next to the length
 * computed from the same MIDI file.
 */
#include "content/sound/performance.h"

#include <stdexcept>

#include "content/disk.h"
#include "content/sound/midi_length.h"
#include "content/sound/program.h"
#include "platform/files.h"

namespace content {
namespace {

constexpr char INSTRUMENT_BANK[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

void WriteMidi(const std::filesystem::path& abc, const std::filesystem::path& midi) {
  const std::string printed = RunProgram({"abc2midi", abc, "-o", midi});
  // find gives npos, the largest size_t, for a word that is absent, so the minimum is the first
  // complaint there is, or npos when there is none.
  const size_t complaint = std::min(printed.find("Warning"), printed.find("Error"));
  if (complaint != printed.npos) throw std::runtime_error(printed.substr(complaint));
}

}  // namespace

Performance Perform(const std::string& abc) {
  // Without its bank, fluidsynth would record silence and call that a success.
  if (!std::filesystem::exists(INSTRUMENT_BANK)) {
    throw std::runtime_error(std::string(INSTRUMENT_BANK) + " is not installed");
  }
  const ScratchFolder scratch;
  UpdateFile(scratch / "abc", abc);
  WriteMidi(scratch / "abc", scratch / "midi");
  // The empty command file keeps a user's own fluidsynth settings out of the recording.
  RunProgram({"fluidsynth", "--quiet", "--no-shell", "--no-midi-in", "--load-config=/dev/null", "--gain=0.3",
              "-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.damp=0.3", "-o",
              "synth.reverb.level=0.7", "--sample-rate=" + std::to_string(Recording::RATE),
              "--audio-file-type=raw", "--audio-file-format=float", "-F", scratch / "raw", INSTRUMENT_BANK,
              scratch / "midi"});
  // Raw audio has no header, so the 2 must match the channels that fluidsynth writes.
  return {Recording::LoadRaw(scratch / "raw", 2), MidiLength(files::Read(scratch / "midi"))};
}

}  // namespace content
