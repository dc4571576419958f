#pragma once

#include "content/build.h"

namespace content {

// The enemy scripts of waves/ go to the bundle "stage" and those of stories/ to "story". A screenplay
// (.story) is compiled on the way; any other file goes as it is.
void AddScripts(Build& build);

// The terms of service, their version and the legal notice go from terms/ to the bundle "tos".
void AddTerms(Build& build);

// Everything in packaged/ ships with the game as it is.
void AddPackagedFiles(Build& build);

}  // namespace content
