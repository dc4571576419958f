/*
 * Builds the skill bar from the player's units and runs a unit's skills when its button is
 * pressed. A change in the number of units, the end of a skill or a press leads to `RebuildView`,
 * which replaces all buttons. The buttons hold no state worth keeping: whether one can be pressed
 * is read anew from the skills.
 */
#include "battle/skills/skill_button_controller.h"

#include <algorithm>

#include "app/base/localize_id_converter.h"
#include "app/base/localize_services.h"
#include "battle/battlefield.h"
#include "battle/skills/skill_animation_view.h"
#include "battle/skills/skill_button_view.h"
#include "battle/skills/skill_manager.h"
#include "battle/spawn_unit_manager.h"
#include "battle/time_control.h"
#include "battle/units/unit_base_controller.h"
#include "data/assets/unit_data_cache_store.h"
#include "engine/canvas/button.h"

namespace {

Sprite PictureOf(int unit_id, const std::map<int, Sprite>& cache) {
  const auto found = cache.find(unit_id);
  return found != cache.end() ? found->second : nullptr;
}

// A skill that has not started is never spent, whatever its time says.
bool IsSpent(const IUnitSkillController& skill) { return skill.hasStarted && skill.effectTime <= 0; }

}  // namespace

void SkillButtonController::Created() {
  SpawnUnitManager::instance()->playerUnits.onCountChanged.Subscribe(*this, [this](int) { RebuildView(); });
  SkillManager::instance()->skills.onRemove.Subscribe(*this, [this](const auto&) { RebuildView(); });
}

void SkillButtonController::RebuildView() {
  // They last until the end of the frame, and must neither take room nor be pressed until then.
  for (const Ref<SceneObject>& old : object().ChildList()) old->SetActive(false);
  // Must come before the new buttons are added, or they would be destroyed with the old ones.
  object().DestroyChildren();
  for (const Ref<SceneObject>& unit : SpawnUnitManager::instance()->playerUnits) {
    const Skills skills = unit->GetAll<IUnitSkillController>();
    // The first skill speaks for the whole unit, since all of them start together. Once its time
    // is up the unit gets no button again.
    if (!skills.empty() && !IsSpent(*skills.front()))
      AddButton(skills, unit->Get<UnitBaseController>()->unit_id);
  }
}

void SkillButtonController::AddButton(const Skills& skills, int unit_id) {
  // The button shows the time of the skill with the shortest full length: of 10 and 6 seconds, the
  // one with 6. The list must not be empty, which the caller has checked.
  const auto shortest = std::ranges::min(skills, {}, [](const auto& skill) { return skill->maxEffectTime; });
  SceneObject& face = Instantiate(buttonTemplate, object());
  const auto view = face.Get<SkillButtonView>();
  view->SetSkillIcon(PictureOf(unit_id, UnitDataCacheStore::skillIconCache()));
  view->set_skillController(shortest);

  Button& button = *face.Get<Button>();
  button.interactable = !shortest->hasStarted;
  // A running skill keeps its button only to show the time left, so it gets no handler.
  if (!button.interactable) return;
  button.onClick.Subscribe(*this, [this, &button, skills, unit_id] {
    // Locks the button at once, so that a second press can't start the same skills again.
    button.interactable = false;
    StartRoutine(StartSkill(skills, unit_id));
  });
}

// Takes the skills by value, because the routine lives on after the press, and the rebuild below
// discards the button whose handler held them.
Routine SkillButtonController::StartSkill(Skills skills, int unit_id) {
  const auto time = TimeControl::Instance();
  const auto texts = LocalizeServices::instance();
  const auto banner = SkillAnimationView::instance();
  time->Stop(false);
  banner->Show(texts->GetText(LocalizeIdConverter::ToSkillName(unit_id)),
               texts->GetText(LocalizeIdConverter::ToSkillDetail(unit_id)),
               PictureOf(unit_id, UnitDataCacheStore::skillEffectSpriteCache()), {});
  for (const Ref<IUnitSkillController>& skill : skills) skill->StartSkill();
  // The skills count as started now, so the new button shows their time and can't be pressed.
  RebuildView();
  co_await Until([&banner] { return !banner->isShow; });
  // A base that fell in the frame of the tap has set the speed for the result page.
  if (!Battlefield::instance()->hasFinish) time->Restart();
}
