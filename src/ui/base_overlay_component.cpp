/*
 * Takes an overlay from opening to hiding. `Show` lowers the shield and starts the opening clip;
 * `Close` raises the shield, runs the answer and starts the closing clip, whose last event has the
 * manager hide the object. The flag and the shield change together in `SetClosing`.
 */
#include "ui/base_overlay_component.h"

#include "app/base/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/faults.h"
#include "ui/ui_manager.h"
#include "ui/widgets/raycast_target.h"

void BaseOverlayComponent::Show(const std::any& /*data*/) {
  SetClosing(false);
  object().Get<Animator>()->SetTrigger("show");
}

void BaseOverlayComponent::AnimationEvent(std::string_view name) {
  if (name == "OnShowAnimationFinish") OnShowAnimationFinish();
  if (name == "OnCloseAnimationFinish") OnCloseAnimationFinish();
}

void BaseOverlayComponent::Close(SEData sound, std::function<void()> answer) {
  if (_closing) return;
  // Set before the answer runs, so an answer that calls `Close` again returns at once.
  SetClosing(true);
  SoundManager::instance()->PlaySEByRandomChannel(sound);
  // An answer that fails must not leave the overlay open behind its shield.
  if (answer) Faults::Guard(object().name, answer);
  if (_closing) object().Get<Animator>()->SetTrigger("hide");
}

void BaseOverlayComponent::OnCloseAnimationFinish() { UIManager::instance()->HideOverlay(object()); }

void BaseOverlayComponent::SetClosing(bool closing) {
  _closing = closing;
  if (!_shield) {
    _shield = object().AddChild("Shield");
    _shield->transform().Stretch();
    _shield->Add<RaycastTarget>();
  }
  // Moved to the end each time, so that it also covers children added since the last call.
  _shield->SetAsLastSibling();
  _shield->SetActive(closing);
}
