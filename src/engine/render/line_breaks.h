#pragma once

#include <string_view>
#include <vector>

enum class Break : char { Never, Allowed, Required };

// Replaces `out` with whether a line may end after each character: the Unicode rules, and on top of them
// the strict Japanese ones, under which no line starts with a small kana or a long-vowel mark.
void FindLineBreaks(std::u32string_view text, std::vector<Break>& out);
