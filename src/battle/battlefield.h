#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/base/game_config.h"
#include "app/base/singleton_component.h"
#include "battle/units/unit_displays.h"
#include "engine/scene/template_pool.h"

class CoinData;
class Text;

using HitEffectPool = TemplatePool;
using DamageUITextObjectPool = TemplatePool;
using SkillComboEffectPool = TemplatePool;

// What units and skills need of the battle they are in: its rates, its coins, and pools of the things that
// come and go with every blow. `GameManager` adds the course of the battle. The pooled objects belong to the
// scene and go with it.
class Battlefield : public SingletonComponent<Battlefield> {
 public:
  // World units to one unit of the world canvas: the scale of its object.
  static constexpr float WORLD_CANVAS_SCALE = 0.025f;

  // Set by the scene.
  GameConfig config;
  Ref<SceneObject> worldCanvas;
  Template DamageUITemplate = unit_displays::DamageNumber();  // With a `Text` on its root.
  Template skillComboEffectTemplate;

  // Set by the first of win and loss.
  bool hasFinish = false;
  Ref<CoinData> coin;
  DamageUITextObjectPool damageUITextPool;
  // The life texts on the world canvas, the bases', which the damage numbers keep clear of.
  std::vector<Ref<Text>> lifeTexts;
  SkillComboEffectPool skillComboEffectPool;

  // Upright and switched on. Only the first template given for a key is ever copied.
  SceneObject& RentEffect(const std::string& key, const Template& source, Vec2 position);
  // Leaves the object alone when nothing was ever rented under the key.
  void ReturnEffect(const std::string& key, SceneObject& effect);
  // Rents an effect that returns by itself when it has played out. None shows nothing, and neither does
  // an effect that has only just begun on the same spot.
  void ShowEffect(const Template& source, Vec2 position);

  void Created() override;

 private:
  struct Onset {
    std::string effect;
    Vec2 position;
    double time;
  };

  // False when the effect would only lie on top of itself.
  bool NoteOnset(const std::string& effect, Vec2 position);

  std::vector<Onset> _onsets;
  std::map<std::string, HitEffectPool> effectPoolDictionary;
};
