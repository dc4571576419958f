#pragma once

#include "engine/scene/component.h"

// The bar of tabs below the menu pages. A tap on the current tab opens its page anew.
class FooterTabMenuController final : public Component {
 public:
  void OnClickStageQuestSelect();
  void OnClickAdditionalQuest();
  void OnClickDeckEdit();
  void OnClickLevelUp();
  void OnClickGasha();
  void OnClickAchievement();
  void OnClickOptionButton();
};
