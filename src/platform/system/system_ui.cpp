/*
 * Builds the device's own surfaces and their parts under one root object that outlives scene
 * changes. AddSurface makes a full-screen object and runs the caller's recipe on it; the recipe
 * fills it through the other Add functions, which all place their object with AddBox. Dismiss ends
 * a surface.
 */
#include "platform/system/system_ui.h"

#include <fmt/format.h>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/run.h"
#include "engine/scene/scenes.h"
#include "platform/packaged_resources.h"

namespace system_ui {
namespace {

constexpr float SMALLEST_TEXT = 16;

// The root is made on first use and made again whenever the Ref is found empty.
SceneObject& Root() {
  static const RunLocal<Ref<SceneObject>> root;
  if (!*root) {
    *root = Scenes::survivors().Add("System");
    (*root)->Add<Canvas>(SORTING_ORDER);
  }
  return **root;
}

}  // namespace

SceneObject& AddSurface(std::string name, Recipe build) {
  const auto cover_and_build = [&](SceneObject& surface) {
    // Stretched before the recipe runs, so that the recipe works on a surface that already has its
    // anchors set.
    surface.transform().Stretch();
    build(surface);
  };
  return Instantiate({std::move(name), cover_and_build}, Root());
}

void Dismiss(SceneObject& surface) {
  // Inactive first, so that the surface is out of use at once, whenever the destruction itself
  // takes effect. SystemSheet::Choose reads this state to ignore a second choice.
  surface.SetActive(false);
  surface.Destroy();
}

Sprite SystemPicture(std::string_view name) {
  return PackagedResources::LoadPicture(fmt::format("ui/system/{}", name));
}

SceneObject& AddBox(SceneObject& parent, std::string name, Box box) {
  SceneObject& object = parent.AddChild(std::move(name));
  object.transform().SetAnchors(anchor::TOP_LEFT, anchor::TOP_LEFT);
  object.transform().set_size({box.width, box.height});
  // Turns a top left corner with y down into a centre with y up: a box at 10, 20 of size 100 by 40
  // gets the position 60, -40.
  object.transform().set_anchoredPosition({box.x + box.width / 2, -box.y - box.height / 2});
  return object;
}

SceneObject& AddPicture(SceneObject& parent, std::string name, Sprite picture, Box box, Color tint) {
  SceneObject& object = AddBox(parent, std::move(name), box);
  // A picture is decoration and must not take a touch meant for something else.
  object.Add<Image>(std::move(picture), tint).touchTarget = false;
  return object;
}

SceneObject& AddPlate(SceneObject& parent, std::string name, Box box, Color color) {
  return AddPicture(parent, std::move(name), SystemPicture("plate"), box, color);
}

Text& AddLabel(SceneObject& parent, std::string name, std::string text, Box box, LabelStyle style) {
  Text& label = AddBox(parent, std::move(name), box).Add<Text>(std::move(text), style.size, style.color);
  label.bold = style.bold;
  label.markup = false;
  label.minSize = SMALLEST_TEXT;
  label.alignment = style.align == Align::Left    ? anchor::LEFT
                    : style.align == Align::Right ? anchor::RIGHT
                                                  : anchor::CENTER;
  return label;
}

SceneObject& AddButton(SceneObject& parent, std::string name, std::string label, Box box, ButtonStyle style,
                       std::function<void()> action) {
  const bool filled = style == ButtonStyle::Filled;
  SceneObject& button = AddBox(parent, std::move(name), box);
  // The image goes on the button's own object without passing through AddPicture, which would
  // switch off its touches.
  button.Add<Image>(SystemPicture("pill"), filled ? ACCENT : FIELD);
  button.Add<Button>().onClick.Subscribe(std::move(action));
  AddLabel(button, "Label", std::move(label), {0, 0, box.width, box.height},
           {.color = filled ? colors::WHITE : ACCENT, .bold = true, .align = Align::Center});
  return button;
}

std::string WithCommas(std::int64_t number) {
  std::string digits = std::to_string(number);
  const int first_digit = number < 0 ? 1 : 0;
  // Goes from the right, so an insertion does not move the places still to come: 1234567 gets
  // commas at 4 and then 1. A minus sign is no digit, so -123456 gets one at 4 and stops at 1,
  // giving "-123,456". The index is signed, so a short number ends the loop at once.
  for (auto at = std::ssize(digits) - 3; at > first_digit; at -= 3) digits.insert(at, 1, ',');
  return digits;
}

}  // namespace system_ui
