#include "battle/battlefield.h"

#include <algorithm>

#include "battle/animation_life_time_controller.h"
#include "battle/coin_data.h"
#include "battle/units/unit_layers.h"
#include "engine/canvas/canvas.h"

namespace {

// One blast into a crowd hits dozens who stand in each other. A flash for each of them would white out the
// fight, and would be most of what a frame costs to draw.
constexpr float SAME_SPOT = 0.6f;
constexpr double SAME_MOMENT = 0.15;

// A younger canvas of the same order, which keeps the numbers over the life bars however those are shuffled.
SceneObject& AddNumberLayer(SceneObject& world_canvas) {
  SceneObject& layer = world_canvas.AddChild("DamageNumbers");
  layer.Add<Canvas>(world_canvas.Get<Canvas>()->sortingOrder, Canvas::Space::World);
  return layer;
}

}  // namespace

SceneObject& Battlefield::RentEffect(const std::string& key, const Template& source, Vec2 position) {
  SceneObject& effect = effectPoolDictionary.try_emplace(key, source).first->second.Rent();
  effect.transform().set_position(position);
  effect.transform().set_rotation(0);
  return effect;
}

void Battlefield::ReturnEffect(const std::string& key, SceneObject& effect) {
  const auto pool = effectPoolDictionary.find(key);
  if (pool != effectPoolDictionary.end()) pool->second.Return(effect);
}

void Battlefield::ShowEffect(const Template& source, Vec2 position) {
  if (!source || !NoteOnset(source.name, position)) return;
  SceneObject& effect = RentEffect(source.name, source, position);
  const auto life_time = effect.GetInChildren<AnimationLifeTimeController>();
  // A copy always goes back to the same pool, so it needs telling only once.
  if (life_time && !life_time->onFinishAnimation) {
    life_time->onFinishAnimation = Bind(*this, &Battlefield::ReturnEffect, source.name, std::ref(effect));
  }
}

bool Battlefield::NoteOnset(const std::string& effect, Vec2 position) {
  const double now = Clock::now();
  std::erase_if(_onsets, [now](const Onset& onset) { return now - onset.time >= SAME_MOMENT; });
  const bool covered = std::ranges::any_of(_onsets, [&](const Onset& onset) {
    return onset.effect == effect && glm::distance(onset.position, position) < SAME_SPOT;
  });
  if (!covered) _onsets.push_back({effect, position, now});
  return !covered;
}

void Battlefield::Created() {
  layers::Declare();
  coin = Scenes::FindComponent<CoinData>();
  damageUITextPool = DamageUITextObjectPool(DamageUITemplate, AddNumberLayer(*worldCanvas));
  skillComboEffectPool = SkillComboEffectPool(skillComboEffectTemplate);
  // A resting effect must not go down with the unit that wore it last.
  skillComboEffectPool.onReturn = [](SceneObject& effect) { effect.SetParent(nullptr); };
}
