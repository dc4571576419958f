#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/csv.h"

namespace content {

// Turns a screenplay into a script for the story player. The writer says who speaks with which face; this
// works out who stands where, who is lit and when the window shows. `cast` has the columns speaker, name,
// portrait and foe. The second cell of each step is the screenplay's line that it came from.
std::string CompileScreenplay(std::string_view screenplay, const std::filesystem::path& origin,
                              const std::vector<SourceRow>& cast);

}  // namespace content
