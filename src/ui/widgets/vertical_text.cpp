/*
 * Turns the glyphs inside a finished text mesh. Each run of six vertices is matched by index to a
 * decoded character, and the two character lists decide whether that glyph is turned and whether
 * it is also shifted.
 */
#include "ui/widgets/vertical_text.h"

#include <algorithm>
#include <span>

#include "engine/render/utf8.h"

namespace {

constexpr std::size_t GLYPH_VERTICES = 6;
// The cosine of a quarter turn, as single precision has it.
constexpr float QUARTER_COSINE = -4.3711388e-08f;

void TurnGlyph(std::span<Vertex> glyph, float shift) {
  // This is the centre only while vertices 0 and 3 are opposite corners of the glyph.
  const Vec2 center = (glyph[0].position + glyph[3].position) * 0.5f;
  for (Vertex& vertex : glyph) {
    const Vec2 p = vertex.position - center;
    // About the centre, (1, 0) goes to roughly (0, 1) and (0, 1) to (-1, 0). The shift is added
    // after the turn.
    vertex.position = Vec2(p.x * QUARTER_COSINE - p.y, p.x + p.y * QUARTER_COSINE + shift) + center;
  }
}

}  // namespace

void VerticalText::Created() { textComponent = object().Get<Text>(); }

bool VerticalText::IsNonrotatableCharactor(char32_t character) const {
  return nonrotatableCharacters.find(character) != std::u32string::npos;
}

bool VerticalText::IsMoveHalfPositionCharactor(char32_t character) const {
  return moveHalfPositionCharacters.find(character) != std::u32string::npos;
}

void VerticalText::ModifyVertices(std::vector<Vertex>& list) const {
  const Text& text = *textComponent;
  const std::u32string characters = utf8::Decode(text.text);
  // Whole-number division: a font size of 30 gives 7, not 7.5.
  const auto shift = static_cast<float>(static_cast<int>(text.fontSize) / 4);
  // The smaller count wins, so a mesh with fewer glyphs than the text has characters is not
  // overrun.
  for (std::size_t i = 0; i < std::min(characters.size(), list.size() / GLYPH_VERTICES); ++i) {
    if (IsNonrotatableCharactor(characters[i])) continue;
    TurnGlyph(std::span(list).subspan(i * GLYPH_VERTICES, GLYPH_VERTICES),
              IsMoveHalfPositionCharactor(characters[i]) ? shift : 0);
  }
}
