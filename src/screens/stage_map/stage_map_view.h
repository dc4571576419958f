#pragma once

#include <functional>
#include <vector>

#include "data/rows/stage_rows.h"
#include "engine/canvas/button.h"

// The pins on the map: the buttons below its object, one to a stage in order, each with its stage's name on
// the label "Name/Text". It lies in the content of a horizontal scroll view.
class StageMapView final : public Component {
 public:
  // Shows the pins of the stages that are open, and brings the newest into the middle of the view.
  void UpdateView(const std::vector<TblStage>& stages, const std::function<void(const TblStage&)>& onClick);

  void Created() override { buttons = object().GetAllInChildren<Button>(true); }

 private:
  void ScrollTo(const Button& pin);

  std::vector<Ref<Button>> buttons;
};
