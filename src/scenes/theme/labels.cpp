/*
 * Turns a Type into a Text component. Label makes a child for it, AddText sets the properties, and
 * VerticalLabel turns a finished label on its side.
 */
#include "scenes/theme/labels.h"

#include <utility>

#include "ui/widgets/vertical_text.h"

namespace theme {

Text& Label(SceneObject& parent, std::string name, std::string text, const Spot& spot, const Type& type) {
  return AddText(Node(parent, std::move(name), spot), std::move(text), type);
}

Text& AddText(SceneObject& object, std::string text, const Type& type) {
  Text& label = object.Add<Text>(std::move(text), type.size, type.color);
  label.alignment = type.alignment;
  label.wrap = type.wraps;
  // A label may shrink to half its size, so 24 goes down to 12. Callers set 0 afterwards to keep
  // the full size.
  label.minSize = type.size / 2;
  label.outlineWidth = type.outline;
  label.outlineColor = type.outlineColor;
  return label;
}

Text& VerticalLabel(SceneObject& parent, std::string name, std::string text, Vec2 center, Vec2 size,
                    const Type& type) {
  // Width and height are swapped because the label is then rotated: a column 40 wide and 300 high
  // is laid out as 300 by 40.
  Text& label =
      Label(parent, std::move(name), std::move(text), At(anchor::CENTER, center, {size.y, size.x}), type);
  label.markup = false;
  label.transform().set_rotation(-90);
  auto& vertical = label.object().Add<VerticalText>();
  vertical.nonrotatableCharacters = U"ー～…―「」『』（）【】";
  vertical.moveHalfPositionCharacters = U"、。ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
  return label;
}

}  // namespace theme
