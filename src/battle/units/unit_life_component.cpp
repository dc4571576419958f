#include "battle/units/unit_life_component.h"

#include <cmath>

#include "battle/battlefield.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/unit_base_controller.h"

namespace {

// An attack this weak passes every defence, so that the feeblest unit still scratches the toughest.
constexpr float UNSTOPPABLE_ATTACK = 2;
constexpr float WEAKEST_ATTACK_THAT_SPARKS = 3;
constexpr float MOST_DAMAGE = 2147483648.0f;

}  // namespace

void UnitLifeComponent::OnChangeLife(float attack, float magicAttack,
                                     std::span<const SpecialUnitAttackData> data) {
  const float special = SpecialFactor(data);
  // A heal that skills have shrunk to nothing is -0, and stays a heal.
  if (std::signbit(attack)) return Heal(attack, special);

  const float physical = Damage(DamageType::Normal, attack, special);
  const float magic = Damage(DamageType::Magick, magicAttack, special);
  set_life(_life - std::trunc(physical + magic));
  if (attack >= WEAKEST_ATTACK_THAT_SPARKS && defense > 0) ubc->onDefense(DamageType::Normal, physical);
  if (magicAttack >= WEAKEST_ATTACK_THAT_SPARKS && magicDefense > 0)
    ubc->onDefense(DamageType::Magick, magic);
  if (enabled()) ubc->onDamage(physical + magic);
}

Vec2 UnitLifeComponent::position() const { return transform().position(); }

void UnitLifeComponent::Started() {
  set_life(maxLife);
  ubc = object().Get<UnitBaseController>();
}

void UnitLifeComponent::Frame() {
  if (_life > 0) return;
  Destroy();
  ubc->onDeath();
}

float UnitLifeComponent::SpecialFactor(std::span<const SpecialUnitAttackData> data) const {
  float factor = 1;
  if (!ubc->isActiveAndEnabled()) return factor;
  for (const SpecialUnitAttackData& special : data) {
    if (std::ranges::count(ubc->unitType, special.type) > 0) factor *= special.val;
  }
  return factor;
}

void UnitLifeComponent::Heal(float attack, float special) {
  set_life(std::max(_life - special * attack, 0.0f));
  if (enabled()) ubc->onHeal(attack);
}

// Single precision, in this order: the rounding shows in the whole numbers that are taken off.
float UnitLifeComponent::Damage(DamageType type, float attack, float special) const {
  const GameConfig& config = Battlefield::instance()->config;
  const auto skills = SkillManager::instance();
  const float chain = ubc->isPlayer ? 1 : skills->attackBonus();
  const float blow = chain * (special * (config.attackRate * attack));
  if (attack <= UNSTOPPABLE_ATTACK) return blow;

  const bool physical = type == DamageType::Normal;
  const float own = physical ? defense : magicDefense;
  const Value2 boost =
      skills->GetParameterValue(*ubc, physical ? ParameterType::Defense : ParameterType::MagicDefense);
  // A skill that multiplies defence must not deepen a weakness.
  const float guard = boost.v2 + own * (own < 0 ? 1 : boost.v1);
  return std::clamp(blow - config.defenceRate * guard, 0.0f, MOST_DAMAGE);
}
