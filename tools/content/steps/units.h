#pragma once

#include "content/build.h"

namespace content {

// Compiles content/units/ and the figures: the templates of the player's units with their enemy twins, cards
// and skill pictures, those of the enemies, those that ship with the game, and the effects they all use.
void AddUnits(Build& build);

}  // namespace content
