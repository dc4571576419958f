#pragma once

#include "engine/scene/component.h"

class UnitParameterSkillController;

// Takes the effect of a parameter skill off the unit that wears it when the skill ends or its owner dies.
class SkillEffectLifeTimeController final : public Component {
 public:
  void SetSkillController(UnitParameterSkillController& skill);

 private:
  void End();

  Ref<UnitParameterSkillController> sc;
};
