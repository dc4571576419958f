#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"

// Keeps the way to the event quests locked until the campaign has been won, or until the operator opens it
// for this version of the app. The lock wins over whoever else enables the button.
class AdditionalQuestButton final : public Component {
 public:
  Ref<Button> button;
  Ref<Image> lockImage;

  void CheckOpenAdditionalQuest();

  void Created() override { CheckOpenAdditionalQuest(); }
  void Frame() override;

 private:
  bool _wasInteractable = false;
};
