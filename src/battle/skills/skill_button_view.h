#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

class IUnitSkillController;
class Image;
class Text;

// The face of a skill button: the unit's icon and, once the skill runs, the time it has left.
class SkillButtonView final : public Component {
 public:
  Ref<Image> skillIcon;
  Ref<Text> timeText;
  // Fills as the time runs out.
  Ref<Image> timeImage;

  // With none the button keeps its own picture.
  void SetSkillIcon(Sprite image);
  const Ref<IUnitSkillController>& skillController() const { return _skillController; }
  void set_skillController(Ref<IUnitSkillController> skill);

  void LateFrame() override { UpdateView(); }

 private:
  void UpdateView();

  Ref<IUnitSkillController> _skillController;
};
