#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "scenes/theme/spot.h"

// The colours of the game's own drawing. Yellow, pale green and blue-grey also mark numbers inside texts,
// which is why panels are dark.
namespace palette {
inline constexpr Color TEXT = colors::WHITE;
inline constexpr Color MUTED = Color::Hex(0xb4c4e8);
inline constexpr Color GOLD = Color::Hex(0xffdf7a);
inline constexpr Color GOOD = Color::Hex(0x8dee6a);
inline constexpr Color BAD = Color::Hex(0xff6a5c);
inline constexpr Color SKY = Color::Hex(0x5fd0ff);
inline constexpr Color NIGHT = Color::Hex(0x0e1636);
inline constexpr Color INK = Color::Hex(0x2a1a12);
inline constexpr Color SHADE = Color::Hex(0x040818).WithAlpha(0.68f);
}  // namespace palette

namespace theme {

// How a label is set. A label too long for its spot shrinks; one that does not wrap stays on its own lines.
struct Type {
  float size;
  Color color = palette::TEXT;
  float outline = 0;
  Color outlineColor = palette::NIGHT;
  Vec2 alignment = anchor::CENTER;
  bool wraps = false;

  constexpr Type Aligned(Vec2 point) const { return {size, color, outline, outlineColor, point, wraps}; }
  constexpr Type Left() const { return Aligned(anchor::LEFT); }
  constexpr Type Right() const { return Aligned(anchor::RIGHT); }
  constexpr Type In(Color ink) const { return {size, ink, outline, outlineColor, alignment, wraps}; }
  constexpr Type Wrapped() const { return {size, color, outline, outlineColor, alignment, true}; }
  // For a label that lies on a picture.
  constexpr Type Outlined() const { return {size, color, size / 9, outlineColor, alignment, wraps}; }
};

inline constexpr Type DISPLAY{56, palette::GOLD, 5, palette::INK};
inline constexpr Type TITLE{32, palette::TEXT, 3, palette::INK};
inline constexpr Type HEADING{28, palette::GOLD, 2};
inline constexpr Type BUTTON{26, palette::TEXT, 2.5f, palette::INK};
inline constexpr Type BODY{24};
// What somebody says in a story.
inline constexpr Type SPEECH = Type{28}.Aligned(anchor::TOP_LEFT).Wrapped();
inline constexpr Type SMALL{20};
inline constexpr Type CAPTION{20, palette::MUTED};
// Only for marks on cards and icons.
inline constexpr Type TAG{16, palette::TEXT, 2};

Text& Label(SceneObject& parent, std::string name, std::string text, const Spot& spot,
            const Type& type = BODY);
// The same on the object itself.
Text& AddText(SceneObject& object, std::string text, const Type& type);
// Plain text from top to bottom, in columns from the right. `size` is as it shows.
Text& VerticalLabel(SceneObject& parent, std::string name, std::string text, Vec2 center, Vec2 size,
                    const Type& type = BODY);

}  // namespace theme
