#pragma once

#include "engine/animation/ease.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

// Floats a number up from a unit for every hit and every heal. A number stays where it appeared and lasts its
// second whatever becomes of the unit. It never crosses a base's life text, but rises below or above it.
class UnitDamageUIController final : public Component {
 public:
  // In world units.
  float yOffset = 0;
  float moveY = 0.5f;
  Ease easeType = Ease::Linear;
  Color healColor{0, 1, 0, 1};

  void OnDamage(float data);
  void OnHeal(float value);
  void StartOnDamage(int damage, Color color);

  void Created() override;
};
