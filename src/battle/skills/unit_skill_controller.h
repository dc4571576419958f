#pragma once

#include <functional>

#include "engine/scene/component.h"

// The base of every skill: a component of the unit that can use it, or of the object that holds a deck's
// equipment. A skill has no end of its own; it is over when it leaves the `SkillManager`'s list.
class IUnitSkillController : public Component {
 public:
  float value = 0;
  // The seconds that are left, and those it began with.
  float effectTime = 0;
  float maxEffectTime = 0;
  bool hasStarted = false;
  // The same for all skills of one object, and still comparable after that object is gone.
  LifeToken unitInstanceID;

  virtual void StartSkill() = 0;

  void Created() final;

 protected:
  void JoinRunningSkills();
  void LeaveRunningSkills();
  // Does nothing for equipment, which has no unit.
  void WhenUnitDies(std::function<void()> action);
};
