/*
 * Plays a scale tween, and a tint if wanted, on press and release. `isDown` stops a repeated press
 * from starting them again, and lets `Disabled` undo a press that is still held.
 */
#include "ui/widgets/ui_button_animation.h"

#include "engine/animation/tween.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"

void UIButtonAnimation::OnPointerDown(const PointerEvent&) {
  if (isDown || !object().Get<Selectable>()->IsInteractable()) return;
  isDown = true;
  AnimateTo(scale, pressedColor);
}

void UIButtonAnimation::Disabled() {
  if (isDown) Release();
}

void UIButtonAnimation::Release() {
  isDown = false;
  AnimateTo(1, colors::WHITE);
}

void UIButtonAnimation::AnimateTo(float size, Color tint) {
  // Real time lets the tween finish even while the game's time scale is zero.
  tween::Scale(object(), size, time).Using(ease).In(TimeBase::Real);
  if (colorAnimation) tween::Tint(*object().Get<Image>(), tint, time).Using(ease).In(TimeBase::Real);
}
