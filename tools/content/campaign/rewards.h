#pragma once

#include "content/campaign/design.h"

namespace content {

// The pieces of equipment and the pools that they are rolled from.
void AddEquipment(Build& build, const Design& design);

// The gachas, each with its pool of cards.
void AddGachas(Build& build, const Design& design);

// The daily missions and the chains of achievements.
void AddGoals(Build& build, const Design& design);

}  // namespace content
