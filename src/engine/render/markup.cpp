/*
 * Turns UTF-8 text into characters that each carry a size and a colour, in one pass. Parse keeps a
 * stack for each kind of tag, and Obey applies a tag or refuses it; a refused one comes out
 * character by character, from its '<' on.
 */
#include "engine/render/markup.h"

#include <array>
#include <charconv>
#include <optional>

#include "engine/render/utf8.h"

namespace markup {
namespace {

constexpr std::size_t LONGEST_TAG = 32;
constexpr float LARGEST_SIZE = 500;

// The values of the open tags of one kind, on top of the text's own.
template <class T>
class Nest final {
 public:
  explicit Nest(T outermost) { _values[0] = outermost; }

  const T& top() const { return _values[_depth]; }
  bool Open(const std::optional<T>& value) {
    // Slot 0 holds the text's own value, so 15 tags of a kind can be open at once.
    if (!value || _depth + 1 == _values.size()) return false;
    _values[++_depth] = *value;
    return true;
  }
  bool Close() {
    if (_depth == 0) return false;
    --_depth;
    return true;
  }

 private:
  std::array<T, 16> _values{};
  std::size_t _depth = 0;
};

std::string_view ValueOf(std::string_view tag) {
  std::string_view value = tag.substr(tag.find('=') + 1);
  const bool quoted = value.size() >= 2 && value.front() == value.back() && value.find_first_of("\"'") == 0;
  return quoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<float> ParseSize(std::string_view text) {
  float size = 0;
  const char* end = text.data() + text.size();
  // The first test refuses trailing text, as in "24px". Empty text passes it but leaves 0, which
  // the range refuses; the negated form refuses NaN as well.
  if (std::from_chars(text.data(), end, size).ptr != end || !(size >= 1 && size <= LARGEST_SIZE)) return {};
  return size;
}

bool Obey(std::string_view tag, Nest<float>& sizes, Nest<Color>& colors) {
  if (tag.starts_with("size=")) return sizes.Open(ParseSize(ValueOf(tag)));
  if (tag.starts_with("color=")) {
    const std::optional<Color> color = Color::Parse(ValueOf(tag));
    // Opacities multiply: half-clear inside half-clear text gives 0.25.
    return color && colors.Open(color->WithAlpha(color->a * colors.top().a));
  }
  return (tag == "/size" && sizes.Close()) || (tag == "/color" && colors.Close());
}

}  // namespace

void Parse(std::string_view text, float size, Color color, std::vector<StyledCharacter>& out) {
  Nest<float> sizes(size);
  Nest<Color> colors(color);
  out.clear();
  while (!text.empty()) {
    // Looking no further than the longest tag keeps a text full of '<' from being searched to its
    // end each time.
    const std::size_t close = text.front() == '<' ? text.substr(0, LONGEST_TAG).find('>') : text.npos;
    if (close != text.npos && Obey(text.substr(1, close - 1), sizes, colors)) {
      text.remove_prefix(close + 1);
    } else {
      out.push_back({utf8::Take(text), sizes.top(), colors.top()});
    }
  }
}

void Verbatim(std::string_view text, float size, Color color, std::vector<StyledCharacter>& out) {
  out.clear();
  while (!text.empty()) out.push_back({utf8::Take(text), size, color});
}

}  // namespace markup
