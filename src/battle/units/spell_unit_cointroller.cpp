/*
 * Hits the living enemies once on arrival, then waits in a routine before it takes its unit off
 * the field.
 */
#include "battle/units/spell_unit_cointroller.h"

#include "battle/units/unit_base_controller.h"
#include "battle/units/unit_layers.h"
#include "engine/scene/scenes.h"

namespace {

constexpr float FLOURISH_TIME = 1.5f;

}  // namespace

void SpellUnitCointroller::Started() {
  for (const Ref<SceneObject>& enemy : Scenes::FindAllWithTag(tags::ENEMY)) {
    // The attack is 0, so the whole of `damage` counts as magic.
    if (const auto life = enemy->Get<UnitLifeComponent>(); IsLiving(life)) life->OnChangeLife(0, damage, {});
  }
  StartRoutine(Leave());
}

Routine SpellUnitCointroller::Leave() {
  co_await Seconds(FLOURISH_TIME);
  object().Get<UnitBaseController>()->LeaveRanks();
  object().Destroy();
}
