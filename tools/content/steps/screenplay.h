#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/csv.h"

namespace content {

inline bool IsScreenplay(const std::filesystem::path& file) { return file.extension() == ".story"; }

// Turns a screenplay into a script for the story player. The writer says who speaks with which face; this
// works out who stands where, who is lit and when the window shows. `cast` has the columns speaker, name,
// portrait and foe. The second cell of each step is the screenplay's line that it came from.
std::string CompileScreenplay(std::string_view screenplay, const std::filesystem::path& origin,
                              const std::vector<SourceRow>& cast);

// Where the writer finds a place in the `script` that was made from its file: for a screenplay, the line that
// the step came from, or the whole file when it is no step.
Place AsWritten(Place place, std::string_view script);

}  // namespace content
