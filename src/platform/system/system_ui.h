#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"

class Text;

// The pieces that the device's own surfaces are made of. They are plain and light on purpose, so that a
// player can tell them from the game.
namespace system_ui {

inline constexpr Color PAPER = Color::Hex(0xfcfcfe);
inline constexpr Color FIELD = Color::Hex(0xeef0f5);
inline constexpr Color TINT = Color::Hex(0xdde9fd);
inline constexpr Color ACCENT = Color::Hex(0x1f66d6);
inline constexpr Color INK = Color::Hex(0x1c2130);
inline constexpr Color MUTED = Color::Hex(0x626a7c);

// Above anything that the game draws.
inline constexpr int SORTING_ORDER = 1'000'000;

// From the top left of the parent, y down.
struct Box {
  float x, y, width, height;
};

enum class Align { Left, Center, Right };

struct LabelStyle {
  float size = 24;
  Color color = INK;
  bool bold = false;
  Align align = Align::Left;
};

enum class ButtonStyle { Filled, Plain };

// Builds an object that covers the screen, in front of all others under the root "System".
SceneObject& AddSurface(std::string name, Recipe build);
// Takes a surface off the screen at once.
void Dismiss(SceneObject& surface);

// A picture of "ui/system/".
Sprite SystemPicture(std::string_view name);

SceneObject& AddBox(SceneObject& parent, std::string name, Box box);
SceneObject& AddPicture(SceneObject& parent, std::string name, Sprite picture, Box box, Color tint = {});
// A rectangle with rounded corners.
SceneObject& AddPlate(SceneObject& parent, std::string name, Box box, Color color);
// The text is shown as it stands, with no markup, and shrinks a little if it has to.
Text& AddLabel(SceneObject& parent, std::string name, std::string text, Box box, LabelStyle style);
SceneObject& AddButton(SceneObject& parent, std::string name, std::string label, Box box, ButtonStyle style,
                       std::function<void()> action);

// 1234567 as "1,234,567".
std::string WithCommas(std::int64_t number);

}  // namespace system_ui
