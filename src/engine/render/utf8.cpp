/*
 * Converts between UTF-8 and code points. Decode repeats Take until the text is used up, which
 * ends because Take removes at least one byte whatever it finds.
 */
#include "engine/render/utf8.h"

#include <bit>

namespace utf8 {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;
constexpr std::string_view BYTE_ORDER_MARK = "\xef\xbb\xbf";

bool IsNoncharacter(char32_t character) {
  return (character >= 0xfdd0 && character <= 0xfdef) || (character & 0xfffe) == 0xfffe;
}

}  // namespace

char32_t Take(std::string_view& text) {
  // Indexed by length in bytes: the smallest character that needs that many. The bytes C0 80 give
  // 0, which is below 0x80 and therefore refused.
  constexpr char32_t LEAST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};

  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  // Only the first byte is gone at this point, so the bytes after a broken start are read afresh
  // and a valid character among them is not lost.
  if (length == 1 || length > 4 || text.size() < length - 1) return REPLACEMENT;

  char32_t character = lead & (0x7f >> length);
  for (const unsigned char next : text.substr(0, length - 1)) {
    if ((next & 0xc0) != 0x80) return REPLACEMENT;
    character = character << 6 | (next & 0x3f);
  }
  const bool surrogate = character >= 0xd800 && character <= 0xdfff;
  if (character < LEAST_OF_LENGTH[length] || character > 0x10ffff || surrogate) return REPLACEMENT;
  text.remove_prefix(length - 1);
  // A noncharacter is well formed, so it goes as a whole and leaves one replacement, not one for
  // each byte.
  return IsNoncharacter(character) ? REPLACEMENT : character;
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += Take(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  constexpr unsigned char LEAD[] = {0, 0xc0, 0xe0, 0xf0};
  std::string text;
  for (const char32_t c : characters) {
    const int following = (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
    // U+00E9 has one following byte: C0 | 3 gives C3, and 80 | 29 gives A9.
    text += static_cast<char>(LEAD[following] | c >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (c >> 6 * i & 0x3f));
  }
  return text;
}

void DropByteOrderMark(std::string& text) {
  if (text.starts_with(BYTE_ORDER_MARK)) text.erase(0, BYTE_ORDER_MARK.size());
}

}  // namespace utf8
