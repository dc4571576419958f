#pragma once

#include "content/build.h"

namespace content {

// Computes the rows and enemy scripts that follow a curve from the short descriptions in campaign/.
void AddCampaign(Build& build);

}  // namespace content
