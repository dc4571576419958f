#pragma once

#include <filesystem>

#include "content/build.h"

namespace content {

// Writes figures.png, cards.png, skills.png and backgrounds.png from a finished build, for judging the art
// side by side.
void WriteSheets(const Build& build, const std::filesystem::path& folder);

}  // namespace content
