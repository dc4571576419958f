/*
 * Moves a unit along its direction each frame unless a check in `Walk` stops it, and tells the
 * animator whether it stepped. The checks run in order: attacking or able to attack, knocked back,
 * at the stop line, and last a healer's need for an ally ahead. `Started` gathers the sibling
 * components and the opposing camp, and follows the skill count so that the speed coefficient need
 * not be worked out every frame.
 */
#include "battle/units/unit_move_controller.h"

#include "battle/skills/skill_manager.h"
#include "battle/units/unit_animator_component.h"
#include "battle/units/unit_attack_controller.h"
#include "battle/units/unit_base_controller.h"
#include "battle/units/unit_layers.h"
#include "battle/units/unit_toughness_component.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"

namespace {

// How close a healer comes to the ally ahead, and how far it sees one.
constexpr float HEALER_GAP = 1.5f;
constexpr float HEALER_SIGHT = 30;

Ref<SceneObject> FindOpposingBaseCamp(const SceneObject& unit) {
  for (const Ref<SceneObject>& camp : Scenes::FindAllWithTag(tags::BASE_CAMP)) {
    // The first camp on another layer is taken. If there is none, the empty result means that
    // `Walk` applies no stop line.
    if (camp->layer != unit.layer) return camp;
  }
  return {};
}

bool Heals(const SceneObject& unit) {
  const auto attack = unit.Get<UnitAttackController>();
  return attack && attack->attackType == UnitAttackController::AttackType::Heal;
}

}  // namespace

UnitMoveController::UnitMoveEnable::UnitMoveEnable(const UnitBaseController& ubc, SceneObject& walker,
                                                   Vec2 forward)
    : unit(walker),
      col(walker.Get<CircleCollider>()),
      dir(forward),
      isHealer(ubc.IsAnyOf(UnitType::Healer) || Heals(walker)) {}

bool UnitMoveController::UnitMoveEnable::EnableMove(float deltaTime) {
  time += deltaTime;
  // `time` begins at the full interval, so the first call looks at once; calls in between repeat
  // the last answer.
  if (time < intervalTime) return cacheResult;
  time = 0;
  return cacheResult = !isHealer || SeesAllyAhead();
}

bool UnitMoveController::UnitMoveEnable::SeesAllyAhead() const {
  // The ray starts away from the walker, whose own layer is the one searched: a radius of 0.5 and
  // a `dir` of (1, 0) put it 2 ahead and 0.5 up.
  const Vec2 eye = unit->transform().position() + Vec2(col->radius + HEALER_GAP * dir.x, col->radius);
  const std::string_view allies[] = {unit->layer};
  return static_cast<bool>(Physics::Raycast(eye, dir, HEALER_SIGHT, allies));
}

void UnitMoveController::Started() {
  SceneObject& unit = object();
  uac = unit.Get<UnitAttackController>();
  utc = unit.Get<UnitToughnessComponent>();
  ubc = unit.Get<UnitBaseController>();
  anim = unit.Get<UnitAnimatorComponent>()->anim;
  moveEnable.emplace(*ubc, unit, forward());
  basecamp = FindOpposingBaseCamp(unit);
  SkillManager::instance()->skills.FollowCount(*this, [this](int) {
    speedCoefficient = SkillManager::instance()->GetParameterValue(*ubc, ParameterType::Speed);
  });
}

void UnitMoveController::Frame() {
  const bool walking = Walk();
  if (anim) anim->SetBool("walk", walking);
}

bool UnitMoveController::Walk() {
  if (uac && (uac->isAttacking || uac->EnableAttack())) return false;
  if (utc && utc->IsKnockBack) return false;
  const Vec2 position = transform().position();
  if (basecamp && Distance(object(), *basecamp) <= disableDistanceBetweenBasecamp) {
    // Puts a unit that overshot back on the line: with the camp at x 10, a distance of 1.5 and a
    // forward of (1, 0), it stands at 8.5 and keeps its height.
    transform().set_position({LaneX(*basecamp) - disableDistanceBetweenBasecamp * forward().x, position.y});
    return false;
  }
  if (!moveEnable->EnableMove(Clock::deltaTime())) return false;
  transform().set_position(position + direction * speedCoefficient.Apply(speed) * Clock::deltaTime());
  return true;
}
