/*
 * Fills and shows the skill banner, then lets a routine hide it again; `isShow` tells others when
 * it is over.
 */
#include "battle/skills/skill_animation_view.h"

#include <utility>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"

void SkillAnimationView::Show(std::string skillName, std::string detail, Sprite effectImage,
                              std::function<void()> finish) {
  object().SetActive(true);
  unitImage->set_enabled(effectImage != nullptr);
  unitImage->sprite = std::move(effectImage);
  skillNameText->text = std::move(skillName);
  skillDetailText->text = std::move(detail);
  StartRoutine(Linger(std::move(finish)));
}

void SkillAnimationView::Created() {
  instance();
  object().SetActive(false);
}

Routine SkillAnimationView::Linger(std::function<void()> finish) {
  isShow = true;
  // Counts real time because the battle may be stopped while the banner shows; game time would
  // then never get there.
  co_await RealSeconds(SECONDS);
  // Runs while `isShow` is still true, so whoever waits for the banner goes on only after this
  // callback.
  if (finish) finish();
  isShow = false;
  object().SetActive(false);
}
