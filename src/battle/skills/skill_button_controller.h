#pragma once

#include <vector>

#include "engine/scene/template.h"

class IUnitSkillController;

// The skill bar: as its children, one button for each unit of the player's whose skills are ready or running.
// A unit has one use of them. Any change builds the whole bar anew.
class SkillButtonController final : public Component {
 public:
  using Skills = std::vector<Ref<IUnitSkillController>>;

  // Has a `Button` and a `SkillButtonView` on its root.
  Template buttonTemplate;

  void RebuildView();
  // Starts all of a unit's skills, and holds the game still while their banner shows.
  Routine StartSkill(Skills skills, int unit_id);

  void Created() override;

 private:
  void AddButton(const Skills& skills, int unit_id);
};
