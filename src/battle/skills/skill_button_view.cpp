/*
 * Draws the time left on a skill button from the skill itself, at once when the skill is set and
 * again late in every frame, so nothing has to report a change.
 */
#include "battle/skills/skill_button_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/skills/unit_skill_controller.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/saturate.h"

void SkillButtonView::SetSkillIcon(Sprite image) { skillIcon->overrideSprite = std::move(image); }

void SkillButtonView::set_skillController(Ref<IUnitSkillController> skill) {
  _skillController = std::move(skill);
  UpdateView();
}

void SkillButtonView::UpdateView() {
  if (!_skillController) return;
  const IUnitSkillController& skill = *_skillController;
  timeImage->object().SetActive(skill.hasStarted);
  timeText->object().SetActive(skill.hasStarted);
  if (!skill.hasStarted) return;
  // A chain can leave a skill more time than it began with.
  const float spent = std::max(skill.maxEffectTime - skill.effectTime, 0.0f);
  // With 4 of 10 seconds left, 6 / 10 fills 0.6 of the image. A full length of zero takes the
  // other branch and shows as full, without a division by zero.
  timeImage->fillAmount = spent < skill.maxEffectTime ? spent / skill.maxEffectTime : 1;
  // Rounds up, so 0.2 seconds left still reads 1.
  timeText->text = std::to_string(TruncateToInt32(std::ceil(skill.effectTime)));
}
