#pragma once

#include "content/build.h"
#include "content/checks/checked_content.h"

namespace content {

// What a build has made so far. It needs the finished rows, so it comes after AddDatabases.
CheckedContent ContentOf(const Build& build);

// Runs every check of checks/, and so fails the build at the first thing that the game would stumble over.
void CheckContent(const Build& build);

}  // namespace content
