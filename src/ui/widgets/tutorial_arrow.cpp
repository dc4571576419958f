/*
 * Shows the arrow by a stored flag and starts an endless bob from a remembered place.
 */
#include "ui/widgets/tutorial_arrow.h"

#include "app/base/game_preference.h"
#include "engine/animation/tween.h"
#include "platform/preference_store.h"

void TutorialArrow::SetEnable(bool enable) {
  arrow->set_enabled(enable && PreferenceStore::GetBool(GamePreference::FIRST_MAIN_QUEST_CLEAR, true));
  if (!arrow->enabled()) return;
  // Taken at the first showing only, since later the arrow may be anywhere within the bob's 15
  // units.
  if (!_rest) _rest = arrow->transform().anchoredPosition();
  arrow->transform().set_anchoredPosition(*_rest);
  tween::Move(arrow->object(), *_rest + Vec2(0, -15), 0.4f)
      .Using(Ease::InOutSine)
      .Loops(Tween::FOREVER, LoopType::Yoyo);
}
