#pragma once

#include <string>

#include "content/sound/recording.h"

namespace content {

// A tune as the instrument bank plays it, in stereo. The recording rings on after the written length.
struct Performance {
  Recording recording;
  double written_seconds;
};

// Plays a tune in ABC notation. Anything that abc2midi warns of, such as a bar that does not add up, is an
// error.
Performance Perform(const std::string& abc);

}  // namespace content
