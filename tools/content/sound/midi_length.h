#pragma once

#include <string_view>

namespace content {

// How long a MIDI file of one tempo plays, in seconds, to the nearest beat.
double MidiLength(std::string_view file);

}  // namespace content
