#pragma once

#include <string_view>
#include <vector>

enum class Break : char { Never, Allowed, Required };

// Replaces `out` with whether a line may end after each character: the Unicode rules, and on top of them
// the strict Japanese ones, under which no line starts with a small kana or a long-vowel mark. The characters
// are as `utf8::Take` gives them, which never gives the library's end mark U+FFFF.
void FindLineBreaks(std::u32string_view text, std::vector<Break>& out);
