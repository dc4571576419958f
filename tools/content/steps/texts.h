#pragma once

#include "content/build.h"

namespace content {

// Merges the files of texts/ into `build.texts`. A key may be given only once.
void ReadTexts(Build& build);

// Packages `build.texts` as texts.json, each key with its texts in the order of the game's languages.
void AddTextTable(Build& build);

}  // namespace content
