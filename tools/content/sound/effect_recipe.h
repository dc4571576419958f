#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/content_error.h"
#include "content/sound/recording.h"

namespace content {

// How one sound effect is made: lines of words, read from the top. docs/content.md describes them.
struct EffectRecipe {
  Place place;
  std::string id;
  std::vector<std::vector<std::string>> lines;
};

// The recipes of one file, with its abbreviations written out.
std::vector<EffectRecipe> ParseEffectRecipes(const std::string& text, const std::filesystem::path& origin);

// The effect in mono, as loud as the others unless its recipe says otherwise.
Recording MakeEffect(const EffectRecipe& recipe);

}  // namespace content
