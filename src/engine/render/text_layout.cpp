#include "engine/render/text_layout.h"

#include "engine/core/run.h"
#include "engine/render/font.h"
#include "engine/render/line_breaks.h"
#include "engine/render/markup.h"
#include "engine/render/utf8.h"

namespace {

// A box that was given a text's measured size must hold it, whatever the rounding on the way.
constexpr float SLACK = 0.05f;
constexpr float LARGEST_RASTER = 400;
constexpr std::size_t QUAD = std::tuple_size_v<Quad>;

// A text's characters and how they fall into lines. One serves every layout, to spare allocations.
class Paragraph final {
 public:
  struct Line {
    std::size_t begin, end;
    float width, height;
  };

  std::vector<StyledCharacter> styled;
  std::u32string codes;
  std::vector<Line> lines;

  void Read(std::string_view text, const TextStyle& style) {
    (style.markup ? markup::Parse : markup::Verbatim)(text, style.size, style.color, styled);
    Font& font = Font::Get(style.bold);
    codes.clear();
    _advances.clear();
    for (const StyledCharacter& character : styled) {
      codes += character.code;
      _advances.push_back(font.MetricsOf(character.code).advance * character.size);
    }
    FindLineBreaks(codes, _breaks);
  }

  // Fills `lines` as at full size, and gives the room they take.
  Vec2 Flow(const TextStyle& style, float width) {
    lines.clear();
    for (std::size_t begin = 0; begin < codes.size(); begin = lines.back().end) {
      lines.push_back(MakeLine(begin, LineEnd(begin, style.wrap ? width + SLACK : TextLayout::UNBOUNDED)));
    }
    if (codes.empty() || _breaks.back() == Break::Required) {
      lines.push_back({codes.size(), codes.size(), 0, style.size});
    }
    Vec2 room(0, -lines.back().height * (style.lineSpacing - 1));
    for (const Line& line : lines)
      room = {std::max(room.x, line.width), room.y + line.height * style.lineSpacing};
    return room;
  }

 private:
  // Spaces hang beyond the end of a line. A run with no place to break is cut where it overflows.
  std::size_t LineEnd(std::size_t begin, float width) const {
    std::size_t last_chance = begin;
    for (std::size_t i = begin; i < codes.size(); ++i) {
      if (_breaks[i] == Break::Required) return i + 1;
      width -= _advances[i];
      if (width < 0 && i > begin && codes[i] != U' ') return last_chance > begin ? last_chance : i;
      if (_breaks[i] == Break::Allowed) last_chance = i + 1;
    }
    return codes.size();
  }

  Line MakeLine(std::size_t begin, std::size_t end) const {
    Line line{begin, end, 0, 0};
    float pen = 0;
    for (std::size_t i = begin; i < end; ++i) {
      pen += _advances[i];
      if (codes[i] == U'\n' && i > begin) break;
      if (codes[i] != U' ') line.width = pen;
      line.height = std::max(line.height, styled[i].size);
    }
    return line;
  }

  std::vector<float> _advances;
  std::vector<Break> _breaks;
};

RunLocal<Paragraph> paragraph;

// The size at which the paragraph fits the room, coming down a unit at a time.
float FittingSize(const TextStyle& style, Vec2 room) {
  if (style.minSize <= 0) return style.size;
  float size = style.size;
  for (; size > style.minSize; size = std::max(size - 1, style.minSize)) {
    const float scale = size / style.size;
    const Vec2 needed = paragraph->Flow(style, room.x / scale) * scale;
    if (needed.x <= room.x + SLACK && needed.y <= room.y + SLACK) break;
  }
  return size;
}

// The map that takes the rectangle from which a quad was made to where the quad is now.
Affine PlacementOf(std::span<const Vertex> quad, const Rect& made_from) {
  const Vec2 top_left = quad[0].position, top_right = quad[1].position, bottom_left = quad[4].position;
  Affine place{(top_right - top_left) / made_from.width(), (top_left - bottom_left) / made_from.height()};
  place.origin = bottom_left - place.Direction(made_from.min);
  return place;
}

bool OnlyMoves(const Affine& map) {
  return glm::length(map.x - Vec2(1, 0)) + glm::length(map.y - Vec2(0, 1)) < 0.005f;
}

// A text that grows or shrinks would ask for new glyphs in every frame. It gets the next of a few sizes.
float CoarseZoom(const Affine& map) {
  const float zoom = std::max({glm::length(map.x), glm::length(map.y), 1e-3f});
  return std::exp2(std::ceil(std::log2(zoom) * 2 - 0.1f) / 2);
}

}  // namespace

Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float width) {
  paragraph->Read(text, style);
  return paragraph->Flow(style, width);
}

std::string TextLayout::PlainText(std::string_view text) {
  std::vector<StyledCharacter> styled;
  markup::Parse(text, 1, colors::WHITE, styled);
  std::u32string codes;
  for (const StyledCharacter& character : styled) codes += character.code;
  return utf8::Encode(codes);
}

void TextLayout::Set(std::string_view text, const TextStyle& style, const Rect& box) {
  paragraph->Read(text, style);
  _style = style;
  _characters = paragraph->codes;
  _fontSize = FittingSize(style, box.size());
  const float scale = _fontSize == style.size ? 1 : _fontSize / style.size;
  _size = paragraph->Flow(style, box.width() / scale) * scale;

  Font& font = Font::Get(style.bold);
  _glyphs.clear();
  _mesh.clear();
  float top = box.max.y - (box.height() - _size.y) * (1 - style.alignment.y);
  for (const Paragraph::Line& line : paragraph->lines) {
    Vec2 pen(box.min.x + (box.width() - line.width * scale) * style.alignment.x,
             top - line.height * scale * Font::ASCENT);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const StyledCharacter& character = paragraph->styled[i];
      const Font::Metrics& metrics = font.MetricsOf(character.code);
      const float size = character.size * scale;
      _glyphs.push_back({size, {metrics.ink.min * size, metrics.ink.max * size}});
      const Quad quad = MakeQuad({.origin = pen}, _glyphs.back().ink, character.color);
      _mesh.insert(_mesh.end(), quad.begin(), quad.end());
      pen.x += metrics.advance * size;
    }
    _end = pen;
    top -= line.height * scale * style.lineSpacing;
  }
}

void TextLayout::Draw(DrawList& list, const Affine& to_screen, Color tint) const {
  if (tint.a <= 0) return;
  const std::size_t count = std::min(_glyphs.size(), _mesh.size() / QUAD);
  // Every outline goes first, or one would cover the edge of the character before it.
  if (_style.outlineWidth > 0) {
    for (std::size_t i = 0; i < count; ++i) DrawGlyph(list, i, to_screen, tint, true);
  }
  for (std::size_t i = 0; i < count; ++i) DrawGlyph(list, i, to_screen, tint, false);
}

void TextLayout::DrawGlyph(DrawList& list, std::size_t index, const Affine& to_screen, Color tint,
                           bool outline) const {
  const Glyph& glyph = _glyphs[index];
  if (glyph.ink.empty()) return;
  const auto laid_out = std::span(_mesh).subspan(index * QUAD, QUAD);
  const float spread = outline ? _style.outlineWidth : 0;
  Affine place = to_screen * PlacementOf(laid_out, glyph.ink);
  if (place.Bounds({glyph.ink.min - spread, glyph.ink.max + spread}).Intersect(list.clip()).empty()) return;

  float pixels = list.pixelsPerUnit();
  if (OnlyMoves(place)) {
    place = {.origin = glm::round(place.origin * pixels) / pixels};
  } else {
    pixels *= CoarseZoom(place);
  }
  pixels = std::min(pixels, LARGEST_RASTER / glyph.size);

  const auto& raster =
      Font::Get(_style.bold).RasterOf(_characters[index], glyph.size * pixels, spread * pixels);
  Quad quad = MakeQuad(place, {raster.rect.min / pixels, raster.rect.max / pixels}, colors::WHITE);
  for (std::size_t i = 0; i < QUAD; ++i) {
    const Color own = laid_out[i].color;
    quad[i].color = tint * (outline ? _style.outlineColor.WithAlpha(_style.outlineColor.a * own.a) : own);
  }
  list.AddTriangles(raster.picture, quad);
}
