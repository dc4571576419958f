/*
 * Drives a unit's fight from frames, contacts and clip events. Contacts offer bodies to the model,
 * `Frame` starts a cycle once the model can attack and neither flag is set, and the cycle lands
 * its hit after the wind-up. Skills are asked for only when they count, the damage at the hit and
 * the interval after the recovery, so a skill that begins during the wind-up still bears on that
 * hit. The model exists from `Started` on.
 */
#include "battle/units/unit_attack_controller.h"

#include <algorithm>
#include <cmath>

#include "app/base/sound_manager.h"
#include "battle/battlefield.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/unit_animator_component.h"
#include "battle/units/unit_archer_model.h"
#include "battle/units/unit_base_controller.h"
#include "battle/units/unit_heal_model.h"
#include "battle/units/unit_layers.h"
#include "battle/units/unit_range_attack_model.h"
#include "battle/units/unit_single_attack_model.h"
#include "battle/units/unit_sound_channels.h"
#include "engine/animation/animator.h"

namespace {

constexpr float RECOVERY_TIME = 0.3f;
constexpr float LONGEST_INTERVAL = 2147483648.0f;

}  // namespace

float UnitAttackController::Cal(float attack, float mul, float add) {
  // Works on the size and puts the sign back afterwards. A heal of -50 with a factor of 1.2 and an
  // addend of 10 has a size of 70 and returns -70; a size below 0 ends at 0 and does not change
  // sides.
  const float size = std::max(std::abs(attack) * mul + add, 0.0f);
  return attack < 0 ? -size : size;
}

UnitAttackController::Hit UnitAttackController::WithSkills(Hit plain, const AttackParameterSkillData& skill) {
  const float attack = Cal(plain.attack, skill.mulAttackValue, skill.addAttackValue);
  // A heal that skills have shrunk to nothing no longer reads as one, and its magic would wound.
  if (plain.attack < 0) return {attack, 0};
  return {attack, Cal(plain.magicAttack, skill.mulMagicAttackValue, skill.addMagicAttackValue)};
}

void UnitAttackController::OnAttackStart() {
  const bool stopped = Clock::timeScale() == 0;
  // `model` is tested again because a clip event gets here without passing through `EnableAttack`.
  if (!stopped && model && model->HasTarget()) attackRoutine = StartRoutine(AttackCycle());
}

float UnitAttackController::GetAttackIntervalTimeWithSkillEffect() const {
  const Value2 skills = SkillManager::instance()->GetParameterValue(*ubc, ParameterType::AttackInterval);
  // Skills that cut the interval below nothing leave it at 0.
  return std::clamp(skills.Apply(defaultIntervalTime), 0.0f, LONGEST_INTERVAL);
}

UnitAttackController::AttackParameterSkillData UnitAttackController::GetTotalSkillParam() const {
  const auto skills = SkillManager::instance();
  const Value2 physical = skills->GetParameterValue(*ubc, ParameterType::Attack);
  const Value2 magic = skills->GetParameterValue(*ubc, ParameterType::MagicAttack);
  return {physical.v1, physical.v2, magic.v1, magic.v2};
}

void UnitAttackController::Started() {
  ubc = object().Get<UnitBaseController>();
  anim = object().Get<UnitAnimatorComponent>()->anim;
  model = MakeModel();
}

void UnitAttackController::Frame() {
  if (!isAttacking && !isInterval && EnableAttack()) OnAttackStart();
}

void UnitAttackController::ContactStayed(SceneObject& other) {
  if (!layers::IsReach(other.layer)) model->SetTargetIfNeeded(other);
}

void UnitAttackController::ContactEnded(SceneObject& other) { model->removeTargetIfNeeded(other); }

void UnitAttackController::AnimationEvent(std::string_view name) {
  if (name == "OnAttackStart") OnAttackStart();
}

std::unique_ptr<IUnitAttackController> UnitAttackController::MakeModel() {
  switch (attackType) {
    case AttackType::Archer:
      return std::make_unique<UnitArcherModel>();
    case AttackType::Heal:
      return std::make_unique<UnitHealModel>(object(), HitEffect);
    case AttackType::Single:
      return std::make_unique<UnitSingleAttackModel>(object(), HitEffect);
    default:
      return std::make_unique<UnitRangeAttackModel>(AttackStartRange, object(), HitEffect);
  }
}

Routine UnitAttackController::AttackCycle() {
  isAttacking = isInterval = true;
  if (anim) anim->SetTrigger("attack");
  co_await Seconds(happenAttackTime);
  Land();
  co_await Seconds(RECOVERY_TIME);
  isAttacking = false;
  // The interval runs from the hit, not from the start of the wind-up. With a wind-up of 0.5 and
  // an interval of 2, the hit lands at 0.5, the recovery ends at 0.8 and the next cycle can start
  // at 2.5.
  co_await Seconds(GetAttackIntervalTimeWithSkillEffect() - RECOVERY_TIME);
  isInterval = false;
}

void UnitAttackController::Land() {
  // The archer leaves before skills are counted: listeners to `onShot` do the rest, and they get
  // the sound to play as well.
  if (attackType == AttackType::Archer) return onShot(se);
  // Hits still land once the battle is decided, but silently.
  if (!Battlefield::instance()->hasFinish) PlayHitSound();
  const Hit hit = WithSkills({attack, magicAttack}, GetTotalSkillParam());
  model->Attack(hit.attack, hit.magicAttack, decreaseToughness, specialAttackData);
}

void UnitAttackController::PlayHitSound() const {
  const auto sound = SoundManager::instance();
  // The unit's own sound goes before that of its type. Archers never get here, so the last line is
  // left to area attacks.
  if (se != SEData::None) return sound->PlaySE(se, soundChannel);
  if (attackType == AttackType::Single) return sound->PlaySE(SEData::Hit, sound_channel::HIT);
  if (attackType == AttackType::Heal) return sound->PlaySE(SEData::Heal, sound_channel::HEAL);
  sound->PlaySE(SEData::Fire, sound_channel::AREA);
}
