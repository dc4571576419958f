/*
 * Takes a verdict after each character from the line-break library, forbids more of them by the
 * Japanese list, and maps the result to Break.
 */
#include "engine/render/line_breaks.h"

#include <linebreak.h>

#include <mutex>

namespace {

constexpr std::u32string_view NEVER_FIRST =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶｧｨｩｪｫｯｬｭｮーｰ～〜―…‥";

}  // namespace

void FindLineBreaks(std::u32string_view text, std::vector<Break>& out) {
  static std::once_flag tables_ready;
  std::call_once(tables_ready, init_linebreak);

  out.resize(text.size());
  if (text.empty()) return;
  // The library's verdicts are one byte each as well, so they are translated in place.
  char* verdicts = reinterpret_cast<char*>(out.data());
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), "ja", verdicts);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // In キャ the small ャ forbids a break after キ.
    const bool next_clings = i + 1 < text.size() && NEVER_FIRST.find(text[i + 1]) != NEVER_FIRST.npos;
    const bool allowed = verdicts[i] != LINEBREAK_NOBREAK && !next_clings;
    // A newline wins over whatever follows it. The verdict was read above, before this overwrites
    // the same byte.
    out[i] = text[i] == U'\n' ? Break::Required : allowed ? Break::Allowed : Break::Never;
  }
}
