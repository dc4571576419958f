#pragma once

#include <optional>

#include "battle/skills/unit_parameter_calcurator.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

class Animator;
class CircleCollider;
class UnitAttackController;
class UnitToughnessComponent;

// Walks a unit towards the opposing base camp, up to a stop line in front of it. The unit stands while it
// attacks or could attack, and while it is knocked back.
class UnitMoveController final : public Component {
 public:
  // Keeps healers behind the line: they walk only while an ally is ahead of them.
  class UnitMoveEnable final {
   public:
    UnitMoveEnable(const UnitBaseController& ubc, SceneObject& walker, Vec2 forward);

    // Looks again only every `intervalTime`.
    bool EnableMove(float deltaTime);

   private:
    static constexpr float intervalTime = 0.2f;

    bool SeesAllyAhead() const;

    Ref<SceneObject> unit;
    Ref<CircleCollider> col;
    Vec2 dir;
    bool isHealer;
    bool cacheResult = false;
    float time = intervalTime;
  };

  // Units a second of game time.
  float speed = 0;
  Vec2 direction{1.0f, 0.0f};
  float disableDistanceBetweenBasecamp = 1.5f;

  // `direction` at length 1.
  Vec2 forward() const { return direction != Vec2(0.0f) ? glm::normalize(direction) : direction; }

  void Started() override;
  void Frame() override;

 private:
  // True when the unit has taken a step.
  bool Walk();

  Ref<UnitAttackController> uac;
  Ref<UnitToughnessComponent> utc;
  Ref<UnitBaseController> ubc;
  Ref<Animator> anim;
  Ref<SceneObject> basecamp;
  Value2 speedCoefficient;
  std::optional<UnitMoveEnable> moveEnable;
};
