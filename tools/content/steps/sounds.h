#pragma once

#include "content/build.h"

namespace content {

// Records each tune of sound/music.csv once and packages it under every music id that plays it.
void AddMusic(Build& build);

// Packages an effect for each recipe in sound/effects/.
void AddEffects(Build& build);

// Every music and effect id of the game has its clip, and every clip has an id.
void CheckSounds(const Build& build);

}  // namespace content
