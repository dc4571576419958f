#pragma once

#include <functional>

#include "battle/coin_data.h"
#include "battle/skills/unit_parameter_skill_controller.h"
#include "battle/units/unit_attack_controller.h"
#include "battle/units/unit_base_controller.h"
#include "support/bare_lane.h"
#include "support/platform_test.h"

// A bare, silent lane with both rates at 1: what units need of a battle, without its scene or its content.
class LaneTest : public PlatformTest {
 protected:
  using AttackType = UnitAttackController::AttackType;

  // By default a dummy that stands still and has no reach. The wind-up is 0.5 s and the interval 2 s.
  struct UnitPlan {
    bool enemy = false;
    float x = 0;
    AttackType type = AttackType::Single;
    float range = 0;
    float attack = 10;
    float speed = 0;
    int life = 100;
    int toughness = 100;
    int stagger = 0;
    std::vector<UnitType> types{UnitType::Fighter};
  };

  LaneTest();

  // Its components start in the next frame.
  SceneObject& Deploy(const UnitPlan& plan);
  SceneObject& AddBaseCamp(bool enemy, float x);
  // Not yet started; it lasts 10 s and aims at every unit of its target.
  static UnitParameterSkillController& AddSkill(SceneObject& unit, TargetType target, ParameterType stat,
                                                CalculationType calculation, float value);

  // The lane is silent unless a test asks for sounds: then every effect id plays a one-second tone.
  void LetSoundsPlay() const;
  static void Hit(SceneObject& unit, float attack, float magic = 0);
  static float LifeOf(const SceneObject& unit);
  // Frames until that much more game time has passed.
  static void Play(double seconds);

  // A copy of this ends after 0.2 s.
  const Template spark;
  Ref<Battlefield> battlefield;
  Ref<SkillManager> skills;
  Ref<SpawnUnitManager> ranks;

 private:
  Template _unit, _baseCamp;
};
