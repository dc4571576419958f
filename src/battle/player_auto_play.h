#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

class BaseCampLevelUpComponent;
class Image;

// Plays for a player who has bought the upgrade and switched it on. It presses the same buttons as they
// would, on timers of game time: the cheapest card, a level of the base when the cap is too low for the hand,
// and any skill that is ready.
class PlayerAutoPlay final : public Component {
 public:
  static constexpr const char* PREF_KEY = "PLAYER_AUTOPLAY";

  bool autoPlay = false;
  Ref<SceneObject> skillButtonParent;
  Ref<BaseCampLevelUpComponent> baseCamp;
  // The switch, and what it shows while it is off.
  Ref<Image> buttonImage;
  Sprite offSprite;

  static bool EnableUseAutoPlay();
  void ToggleAutoPlay(bool on);
  // Also stores the choice for later battles.
  void OnClickAutoPlay();

  void Created() override;

 private:
  bool acting() const;
  void PlayCard();
  void UseSkill();
};
