#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

// A run of stages, both ends included.
struct StageQuestArguments {
  int startStageId = 0;
  int endStageId = 0;
};

// Makes the button on its object a way into a run of stages, once the first of them shows on the map.
class TitleDifficultyButton final : public Component {
 public:
  // The button's face until then.
  Sprite offImage;
  StageQuestArguments stageInfo;

  void Started() override;

 private:
  void OnClick();
};
