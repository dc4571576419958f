/*
 * Plays the reveal of a drawn unit, driven by events in the animation clip. StartAnimation places
 * the unit hidden and sets off the trigger for its rarity; OnShowUnit then uncovers it, and
 * OnFinishAnimation sets _isDone, from which point a tap is accepted. The tap hides the object and
 * runs the stored answer, while Disabled restores the music and destroys the unit. Skipping takes
 * the same way out without waiting for the clip.
 */
#include "screens/gacha/gasha_animation.h"

#include <fmt/format.h>

#include <utility>

#include "app/base/game_utils.h"
#include "app/base/localize_id_converter.h"
#include "app/base/localize_services.h"
#include "app/base/sound_manager.h"
#include "engine/animation/animator.h"

namespace {

constexpr Vec2 UNIT_VIEWPORT_POINT{0.5f, 0.35f};
constexpr float UNIT_SCALE = 1.5f;

}  // namespace

void GashaAnimation::StartAnimation(const GashaAnimationArgument& arg, std::function<void()> onClickScreen,
                                    std::function<void()> onClickSkip) {
  const int rarity = arg.unit.rarity;
  _isDone = false;
  _onClickScreen = std::move(onClickScreen);
  OfferSkip(std::move(onClickSkip));

  if (arg.prefab) PlaceUnit(arg.prefab);
  unitName->text = LocalizeServices::instance()->GetText(LocalizeIdConverter::ToUnitName(arg.unit.unit_id));
  stars->UpdateView(rarity);
  ShowUnit(false);

  // Rarity 3 turns on the canvas at index 2 and turns the others off.
  for (int i = 0; i < std::ssize(rarityCanvases); ++i) rarityCanvases[i]->object().SetActive(rarity == i + 1);
  object().SetActive(true);
  object().Get<Animator>()->SetTrigger(fmt::format("Gasha{}", rarity));

  _sound = SoundManager::instance();
  _sound->SetDucking();
  _sound->PlaySEByRandomChannel(rarity < 2 ? SEData::gacha_N : SEData::gacha_R);
}

void GashaAnimation::OnClickScreen() {
  if (!_isDone) return;
  object().SetActive(false);
  // The object is hidden first, so that an answer which starts the next reveal is not undone by
  // the hiding. Taking the answer out of its field keeps it from running twice.
  if (const auto answer = std::exchange(_onClickScreen, nullptr)) answer();
}

void GashaAnimation::AnimationEvent(std::string_view name) {
  if (name == "OnShowUnit") OnShowUnit();
  if (name == "OnFinishAnimation") OnFinishAnimation();
  if (const std::optional<SEData> effect = ParseSEData(name)) _sound->PlaySEByRandomChannel(*effect);
}

// Here and not in the tap, so that the music also comes back when the scene ends under a reveal.
void GashaAnimation::Disabled() {
  // _sound is empty if the object is disabled before its first reveal.
  if (_sound) _sound->ResetDucking();
  if (const Ref<SceneObject> shown = std::exchange(unit, nullptr)) shown->Destroy();
}

void GashaAnimation::OfferSkip(std::function<void()> onClickSkip) {
  skipButton->object().SetActive(onClickSkip != nullptr);
  skipButton->onClick.Unsubscribe(*this);
  if (!onClickSkip) return;
  skipButton->onClick.Subscribe(*this, [this, onClickSkip = std::move(onClickSkip)] {
    // OnClickScreen would return at once while the clip is still running.
    _isDone = true;
    OnClickScreen();
    onClickSkip();
  });
}

void GashaAnimation::PlaceUnit(const Template& prefab) {
  unit = Instantiate(prefab, stage);
  GameUtils::SetUnitObjectSettingsInMenuPage(*unit, UNIT_VIEWPORT_POINT.x, UNIT_VIEWPORT_POINT.y);
  GameUtils::SetUnitOrderInLayer(*unit, UNIT_ORDER);
  unit->transform().set_scale(Vec2(UNIT_SCALE));
}

void GashaAnimation::ShowUnit(bool shown) {
  if (unit) unit->SetActive(shown);
  stars->object().SetActive(shown);
  unitName->object().SetActive(shown);
}

void GashaAnimation::OnShowUnit() {
  ShowUnit(true);
  // It makes its entrance with a flourish of its weapon.
  if (const Ref<Animator> puppet = unit ? unit->GetInChildren<Animator>() : nullptr)
    puppet->SetTrigger("attack");
}
