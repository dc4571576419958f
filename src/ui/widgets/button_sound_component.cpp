/*
 * Hooks one sound onto whichever of three kinds of click event the object has, as the component
 * comes on, and unhooks it only once the component itself is disabled.
 */
#include "ui/widgets/button_sound_component.h"

#include "app/base/sound_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/toggle.h"
#include "ui/widgets/ext_button.h"

namespace {

template <class Visit>
void ForEachClickEvent(SceneObject& object, Visit visit) {
  if (const Ref<Button> button = object.Get<Button>()) visit(button->onClick);
  if (const Ref<ExtButton> button = object.Get<ExtButton>()) visit(button->onClick);
  if (const Ref<Toggle> toggle = object.Get<Toggle>()) visit(toggle->onClick);
}

}  // namespace

void ButtonSoundComponent::OnClick() { SoundManager::instance()->PlaySE(se, channel); }

void ButtonSoundComponent::Enabled() {
  ForEachClickEvent(object(), [this](Event<>& click) {
    // `Disabled` can leave the subscription in place, so it is dropped first. Otherwise switching
    // the screen off and on would add a second sound to the click.
    click.Unsubscribe(*this);
    click.Subscribe(*this, &ButtonSoundComponent::OnClick);
  });
}

void ButtonSoundComponent::Disabled() {
  // A click whose first listener switches the screen off should still sound.
  if (!enabled()) ForEachClickEvent(object(), [this](Event<>& click) { click.Unsubscribe(*this); });
}
