#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.h"

struct StyledCharacter {
  char32_t code;
  float size;
  Color color;
};

namespace markup {

// Replaces `out` with the characters of a UTF-8 text. <color=…> and <size=…> hold until their closing tag or
// the end, and nest. Whatever is not such a tag with a usable value is shown as it is written. A colour
// keeps the opacity of the text around it, so fading a text fades all of it.
void Parse(std::string_view text, float size, Color color, std::vector<StyledCharacter>& out);
// The same for a text in which nothing is a tag.
void Verbatim(std::string_view text, float size, Color color, std::vector<StyledCharacter>& out);

}  // namespace markup
