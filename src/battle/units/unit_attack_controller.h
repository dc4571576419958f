#pragma once

#include <memory>
#include <vector>

#include "app/base/sound_ids.h"
#include "battle/units/unit_attack_model.h"
#include "engine/core/event.h"

class Animator;
class UnitBaseController;

// A unit's attack numbers and its attack cycle: wind-up, hit, a short recovery, and the rest of the interval,
// all in game time. Whom it hits is up to the model that its attack type picks.
class UnitAttackController final : public Component {
 public:
  enum class AttackType { Single, Range, Heal, Archer };
  using IUnitAttackController = ::IUnitAttackController;

  // The attack skills that bear on one hit.
  struct AttackParameterSkillData {
    float mulAttackValue = 1, addAttackValue = 0;
    float mulMagicAttackValue = 1, addMagicAttackValue = 0;
  };

  struct Hit {
    float attack, magicAttack;
  };

  AttackType attackType = AttackType::Single;
  // A negative attack heals.
  float attack = 0;
  float magicAttack = 0;
  float decreaseToughness = 0;
  std::vector<SpecialUnitAttackData> specialAttackData;
  Template HitEffect;
  float defaultIntervalTime = 0;
  // From the start of the wind-up to the hit.
  float happenAttackTime = 0;
  // None for the attack type's own sound, on its own channel.
  SEData se = SEData::None;
  int soundChannel = 1;
  float AttackStartRange = 1;

  // An archer's hit.
  Event<SEData> onShot;
  // Until the recovery is over, and until the interval is.
  bool isAttacking = false;
  bool isInterval = false;
  RoutineHandle attackRoutine;

  // Skills change the size of a blow or a heal, down to nothing, but never make one of the other.
  static float Cal(float attack, float mul, float add);
  static Hit WithSkills(Hit plain, const AttackParameterSkillData& skill);

  bool EnableAttack() const { return model && model->EnableAttack(); }
  // Starts a cycle whether or not one is running. A clip may raise it as an event.
  void OnAttackStart();
  float GetAttackIntervalTimeWithSkillEffect() const;
  AttackParameterSkillData GetTotalSkillParam() const;

  void Started() override;
  void Frame() override;
  void ContactBegan(SceneObject& other) override { ContactStayed(other); }
  void ContactStayed(SceneObject& other) override;
  void ContactEnded(SceneObject& other) override;
  void AnimationEvent(std::string_view name) override;

 private:
  std::unique_ptr<IUnitAttackController> MakeModel();
  Routine AttackCycle();
  void Land();
  void PlayHitSound() const;

  std::unique_ptr<IUnitAttackController> model;
  Ref<Animator> anim;
  Ref<UnitBaseController> ubc;
};
