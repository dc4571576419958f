#pragma once

#include <memory>
#include <optional>

#include "engine/scene/template.h"

class Battlefield;
class Slider;
class Text;
class UnitLifeComponent;

// Keeps a display of a unit's life above it on the world canvas: a bar that shows only while the unit is
// wounded, or the numbers. Outside a battle it shows nothing.
class UnitLifeUIComponent final : public Component {
 public:
  enum class DisplayType { Text, Bar };

  DisplayType type = DisplayType::Text;
  // With a `Text` or a `Slider` on its root. None for the stock look of the type and the unit's side.
  Template uiTemplate;
  float yOffset = 0;

  void SetPosition();

  void Started() override;
  void LateFrame() override;
  void Destroyed() override;

 private:
  void CreateDisplay();
  void ShowLife(float now);

  // Shared, because the dead lose this component and their display must go on reading empty.
  std::shared_ptr<const UnitLifeComponent> life;
  Ref<Battlefield> _battlefield;
  // The display, whose rectangle is its place on the world canvas.
  Ref<SceneObject> hpRect;
  Ref<::Text> uiText;
  Ref<Slider> bar;
  std::optional<float> _shownLife;
};
