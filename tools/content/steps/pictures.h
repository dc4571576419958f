#pragma once

#include "content/build.h"

namespace content {

// Renders the drawings of art/, each into the bundle that its folder stands for.
void AddPictures(Build& build);

}  // namespace content
