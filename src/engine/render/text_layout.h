#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"

struct TextStyle {
  // The height of a full-width character, in units.
  float size = 24;
  Color color;
  bool bold = true;
  // Where the lines sit in the box, (0, 0) bottom left to (1, 1) top right, like an anchor.
  Vec2 alignment{0.5f};
  // From one line to the next, as a multiple of the size. A single line is as high as its size.
  float lineSpacing = 1.3f;
  bool wrap = true;
  // Whether <color=…> and <size=…> are obeyed or shown.
  bool markup = true;
  // Above 0: a text too large for its box is made smaller until it fits, but no smaller than this.
  float minSize = 0;
  // How far the outline reaches beyond the strokes, in units. It takes no room in the layout.
  float outlineWidth = 0;
  Color outlineColor = colors::BLACK;

  bool operator==(const TextStyle&) const = default;
};

// A text set into a box. The layout is in units and does not depend on the window; only drawing picks glyphs
// of the real pixel size. What does not fit the box spills over it.
class TextLayout final {
 public:
  static constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

  // The room that a UTF-8 text takes at its full size, with lines no longer than `width` if the style wraps.
  static Vec2 Measure(std::string_view text, const TextStyle& style, float width = UNBOUNDED);
  // The text without its markup.
  static std::string PlainText(std::string_view text);

  void Set(std::string_view text, const TextStyle& style, const Rect& box);

  // The room taken, and the font size after shrinking.
  Vec2 size() const { return _size; }
  float fontSize() const { return _fontSize; }
  // Without markup, with blanks and line ends.
  const std::u32string& characters() const { return _characters; }
  // The point on the baseline where a caret stands behind the last character.
  Vec2 end() const { return _end; }

  // One `Quad` for each of `characters`. Between `Set` and `Draw` anyone may move, turn, scale and recolour
  // the quads.
  std::vector<Vertex>& mesh() { return _mesh; }
  const std::vector<Vertex>& mesh() const { return _mesh; }

  // `to_screen` maps the box's space to screen points; `tint` multiplies every colour.
  void Draw(DrawList& list, const Affine& to_screen, Color tint = colors::WHITE) const;

 private:
  // What a quad shows: `ink` is the rectangle it was made from, relative to the pen.
  struct Glyph {
    float size;
    Rect ink;
  };

  void DrawGlyph(DrawList& list, std::size_t index, const Affine& to_screen, Color tint, bool outline) const;

  TextStyle _style;
  std::u32string _characters;
  std::vector<Glyph> _glyphs;
  std::vector<Vertex> _mesh;
  Vec2 _size{0.0f};
  Vec2 _end{0.0f};
  float _fontSize = 0;
};
