/*
 * Pointer handlers only record what the pointer does; DressTarget later derives the state from
 * that, the interactable flags and the flash time, and writes a tint or sprite into the graphic's
 * separate state fields. Tints fade in real time from one call to the next, which is why FadedTint
 * keeps the fade's ends and start.
 */
#include "engine/canvas/selectable.h"

#include <utility>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_input.h"
#include "engine/canvas/image.h"
#include "engine/canvas/running.h"

namespace {

// Sprites has no look for the normal state, so the caller passes one.
template <class Looks, class Look>
Look LookOf(Selectable::State state, const Looks& looks, Look normal) {
  switch (state) {
    case Selectable::State::Highlighted:
      return looks.highlighted;
    case Selectable::State::Pressed:
      return looks.pressed;
    case Selectable::State::Disabled:
      return looks.disabled;
    case Selectable::State::Normal:
      break;
  }
  return normal;
}

}  // namespace

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (const SceneObject* at = &object(); at != nullptr; at = at->parent().get()) {
    // Only the first running group on each object is asked, and one that forbids it anywhere up
    // the chain is enough.
    const CanvasGroup* group = Running<CanvasGroup>(*at);
    if (group != nullptr && !group->interactable) return false;
  }
  return true;
}

Selectable::State Selectable::state() const {
  if (!IsInteractable()) return State::Disabled;
  // A held control looks pressed only while the pointer is over it, except during a flash.
  if ((_down && _hovered) || Clock::now(TimeBase::Real) < _flashEnd) return State::Pressed;
  return _hovered ? State::Highlighted : State::Normal;
}

Ref<Image> Selectable::image() const { return target().As<Image>(); }

void Selectable::OnPointerDown(const PointerEvent&) { _down = true; }
void Selectable::OnPointerUp(const PointerEvent&) { _down = false; }
void Selectable::OnPointerEnter(const PointerEvent&) { _hovered = true; }
void Selectable::OnPointerExit(const PointerEvent&) { _hovered = false; }

void Selectable::Disabled() {
  // Otherwise the control could still look held or hovered when it is enabled again.
  _down = _hovered = false;
  if (const Ref<Graphic> graphic = target()) {
    graphic->_stateTint = colors::WHITE;
    graphic->_stateSprite = nullptr;
  }
  CanvasInput& input = CanvasInput::current();
  if (input.selected().get() == this) input.Select({});
}

void Selectable::DressTarget() {
  const Ref<Graphic> graphic = target();
  if (!graphic) return;
  const State shown = state();
  graphic->_stateTint = transition == Transition::ColorTint ? FadedTint(shown) : colors::WHITE;
  graphic->_stateSprite = transition == Transition::SpriteSwap ? LookOf(shown, sprites, Sprite()) : nullptr;
}

void Selectable::FlashPressed() { _flashEnd = Clock::now(TimeBase::Real) + tints.fadeDuration; }

Color Selectable::FadedTint(State shown) {
  const Color wanted = LookOf(shown, tints, tints.normal);
  const double now = Clock::now(TimeBase::Real);
  // A control that was not on show a frame ago has nothing to fade from.
  const bool was_shown = std::exchange(_dressedFrame, Clock::frame()) >= Clock::frame() - 1;
  // _dressedFrame starts at -2, so even in frame 0 the first look appears without a fade.
  if (!was_shown || tints.fadeDuration <= 0) return _fadeFrom = _fadeTo = wanted;

  const Color present = Lerp(_fadeFrom, _fadeTo, static_cast<float>(now - _fadeStart) / tints.fadeDuration);
  if (wanted != _fadeTo) {
    // Starting from the colour now on show keeps a change in mid-fade from jumping.
    _fadeFrom = present;
    _fadeTo = wanted;
    _fadeStart = now;
  }
  return present;
}
