#pragma once

#include <functional>

#include "data/rows/unit_rows.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/scene/template.h"
#include "ui/widgets/rarity_star_view.h"

class SoundManager;

// The reveal of one drawn unit, over the whole screen. The animator on its object has the triggers "Gasha1"
// to "Gasha5", whose clips raise "OnShowUnit" and then "OnFinishAnimation"; an event that is named like a
// sound effect plays it. The unit stays until the player taps.
class GashaAnimation final : public Component {
 public:
  struct GashaAnimationArgument {
    MstUnit unit;
    Template prefab;  // With none, only the name and the stars show.
  };

  // The drawing order of the unit's hindmost part.
  static constexpr int UNIT_ORDER = 100;

  Ref<Text> unitName;
  Ref<RarityStarView> stars;
  Ref<Button> skipButton;
  // From one star up.
  std::vector<Ref<Canvas>> rarityCanvases;
  // The unit's parent, in the world.
  Ref<SceneObject> stage;

  // The skip button shows only with an `onClickSkip`, which runs after `onClickScreen`.
  void StartAnimation(const GashaAnimationArgument& arg, std::function<void()> onClickScreen,
                      std::function<void()> onClickSkip);
  bool isDone() const { return _isDone; }
  // Does nothing until the clip has finished.
  void OnClickScreen();

  void AnimationEvent(std::string_view name) override;
  void Disabled() override;

 private:
  void OfferSkip(std::function<void()> onClickSkip);
  void PlaceUnit(const Template& prefab);
  void ShowUnit(bool shown);
  void OnShowUnit();
  void OnFinishAnimation() { _isDone = true; }

  Ref<SceneObject> unit;
  Ref<SoundManager> _sound;
  std::function<void()> _onClickScreen;
  bool _isDone = false;
};
