/*
 * Decides once, at its start, whether the button opens its stages or only shows the locked face.
 */
#include "screens/title/title_difficulty_button.h"

#include "app/base/sound_manager.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "progression/quests/stage_quest_model.h"
#include "ui/ui_manager.h"

void TitleDifficultyButton::Started() {
  Button& button = *object().Get<Button>();
  // Earlier handlers go first, so a locked button does nothing when clicked.
  button.onClick.Clear();
  // A first stage that is not found counts as locked.
  const std::optional<TblStage> first = StageQuestModel::GetStage(stageInfo.startStageId);
  if (first && first->is_show) {
    button.onClick.Subscribe(*this, &TitleDifficultyButton::OnClick);
  } else {
    button.image()->sprite = offImage;
  }
}

void TitleDifficultyButton::OnClick() {
  SoundManager::instance()->PlaySEByRandomChannel(SEData::Decide);
  UIManager::instance()->ShowPage("NewStageQuestSelect", stageInfo);
}
