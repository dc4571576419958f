/*
 * Turns HTML into plain text in one pass from start to end. Read gives each '<' to ReadTag and
 * everything else to ReadCharacter; both move _at forward, and white space and block tags meet in
 * Separate.
 */
#include "platform/outside/page_text.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

namespace {

const std::set<std::string_view> BLOCKS = {"br", "div", "h1", "h2", "h3", "h4", "li", "p", "title", "tr"};

constexpr std::pair<std::string_view, char> REFERENCES[] = {
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};

// Reads a page from its start, keeping a lower-case twin of what is left for its searches.
class Reader final {
 public:
  // The twin has the length of the original, so _at fits both. The cast matters because tolower is
  // undefined for a negative char.
  explicit Reader(std::string_view html) : _html(html), _lower(html) {
    for (char& c : _lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }

  std::string Read() && {
    while (_at < _html.size()) _html[_at] == '<' ? ReadTag() : ReadCharacter();
    // If nothing but blanks is left, the search gives npos, npos + 1 wraps to 0 and everything is
    // erased.
    _text.erase(_text.find_last_not_of(" \n") + 1);
    return std::move(_text);
  }

 private:
  std::string_view rest() const { return std::string_view(_lower).substr(_at); }

  void SkipPast(std::string_view end) {
    const std::size_t found = _lower.find(end, _at);
    // Without an end mark the rest of the page is skipped, which also ends the loop in Read.
    _at = found == std::string::npos ? _lower.size() : found + end.size();
  }

  void ReadTag() {
    if (rest().starts_with("<!--")) return SkipPast("-->");
    const bool closing = rest().starts_with("</");
    std::string_view name = rest().substr(closing ? 2 : 1);
    name = name.substr(0, name.find_first_of(" \t\r\n/>"));
    // This stops just behind the name in the closing tag, and the next line skips the rest of that
    // tag. Without it, the code inside would be read as text.
    if (!closing && (name == "script" || name == "style")) SkipPast("</" + std::string(name));
    SkipPast(">");
    if (BLOCKS.contains(name)) Separate('\n');
  }

  void ReadCharacter() {
    for (const auto& [reference, character] : REFERENCES) {
      // What a reference stands for is not read again, so &amp;lt; comes out as &lt; and not as a
      // bracket.
      if (!rest().starts_with(reference)) continue;
      _text += character;
      _at += reference.size();
      return;
    }
    const char c = _html[_at++];
    std::isspace(static_cast<unsigned char>(c)) ? Separate(' ') : _text.push_back(c);
  }

  // Runs of white space become one blank, or one line break if they hold any.
  void Separate(char separator) {
    // A blank gives way to a break that follows it. White space after a break or at the very start
    // adds nothing.
    if (_text.ends_with(' ')) _text.pop_back();
    if (!_text.empty() && !_text.ends_with('\n')) _text += separator;
  }

  std::string_view _html;
  std::string _lower;
  std::size_t _at = 0;
  std::string _text;
};

}  // namespace

std::string PageText(std::string_view html) { return Reader(html).Read(); }
