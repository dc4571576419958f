/*
 * Recolours graphics from the state of others. Two of the components hand a pair of colours to one
 * shared helper, which watches the `interactable` flag of a control, and the third copies the
 * colour of an image on each frame.
 */
#include "ui/widgets/button_colors.h"

#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/routines/streams.h"

namespace {

void FollowControl(const Component& owner, Color pressable_color, Color dead_color) {
  const Ref<Graphic> graphic = owner.object().Get<Graphic>();
  const Ref<Selectable> control = owner.object().GetInParent<Selectable>();
  Watch(
      owner, [control] { return control->interactable; },
      [=](bool pressable) { graphic->color = pressable ? pressable_color : dead_color; });
}

}  // namespace

void ButtonTextColor::Started() { FollowControl(*this, enable, disable); }

void ChangeColorWithParentButtonState::Created() {
  // The graphic's own colour is read before the watch is set up, and so becomes the one for a
  // pressable control.
  FollowControl(*this, object().Get<Graphic>()->color, color);
}

void SetParentColor::Frame() {
  Text& text = *object().Get<Text>();
  text.color = image->color;
  if (image->color.a == 0) text.text.clear();
}
