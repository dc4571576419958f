#pragma once

#include <string>
#include <string_view>

namespace utf8 {

// Takes the first character off a text that is not empty. What cannot be shown reads as U+FFFD: a byte that
// starts no character, a character written in too many bytes, a surrogate, and a noncharacter, which a
// program keeps for its own use (the line breaker takes U+FFFF for the end of its text).
char32_t Take(std::string_view& text);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

// Takes off the byte-order mark that some editors put in front of a UTF-8 file, when there is one.
void DropByteOrderMark(std::string& text);

}  // namespace utf8
