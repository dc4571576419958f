#pragma once

#include <string_view>

#include "battle/cost_image.h"
#include "engine/canvas/text.h"
#include "screens/cards/unit_preview.h"
#include "ui/preparation.h"
#include "ui/screen_interfaces.h"

// The base of the overlays that present one unit: its puppet, name, description, level, cost and rarity, and
// six rows of stats that a subclass fills. It opens once the unit's template is loaded, with no animation.
class UnitDetailOverlay : public Component,
                          public IOverlayUIContorller,
                          public IUIPageLoadAsync,
                          public IOverlayUIResume {
 public:
  // The texts and the stars are found by their paths below this.
  Ref<SceneObject> cardInfoFrame;
  Ref<UnitPreview> cardView;
  Ref<CostImage> cost;

  void OnClickBack();
  // A tap on the puppet. It stops here, so that it reaches nothing behind, and the puppet carries on as it
  // was.
  void OnClickUnit() {}

  bool isDone() const final { return _preparation.isDone(); }
  // A subclass's own `Hide` calls this.
  void Hide() override;

 protected:
  void Prepare(const MstUnit& unit);
  void DrawProfile(const MstUnit& unit, int level);
  // A text in one of the rows below "Parameter".
  Text& StatText(std::string_view row, std::string_view column) const;

 private:
  Text& TextAt(std::string_view path) const { return *cardInfoFrame->Find(path)->Get<Text>(); }

  Preparation _preparation;
};
