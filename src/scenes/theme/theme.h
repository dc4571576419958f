#pragma once

// The pieces that every screen is put together from. A recipe chooses pieces and says where they stand; it
// has no colour, font or margin of its own.

#include "scenes/theme/controls.h"
#include "scenes/theme/dialogs.h"
#include "scenes/theme/fields.h"
#include "scenes/theme/labels.h"
#include "scenes/theme/screens.h"
#include "scenes/theme/spot.h"
#include "scenes/theme/surfaces.h"
