/*
 * Matches buttons to stages by position, shows the pins of open stages and scrolls to the last one
 * shown.
 */
#include "screens/stage_map/stage_map_view.h"

#include <algorithm>

#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/scene/scene_object.h"

void StageMapView::UpdateView(const std::vector<TblStage>& stages,
                              const std::function<void(const TblStage&)>& onClick) {
  Ref<Button> newest;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    Button& pin = *buttons[i];
    pin.interactable = i < stages.size() && stages[i].is_show;
    pin.object().SetActive(pin.interactable);
    if (!pin.interactable) continue;
    pin.object().Find("Name/Text")->Get<Text>()->text = stages[i].titleText();
    // Without this, a tap would run the handlers of earlier updates as well.
    pin.onClick.Unsubscribe(*this);
    // The stage is copied, so a click does not depend on the caller's list.
    pin.onClick.Subscribe(*this, [stage = stages[i], onClick] { onClick(stage); });
    newest = pin;
  }
  if (newest) ScrollTo(*newest);
}

// Pins are anchored to the map's left edge.
void StageMapView::ScrollTo(const Button& pin) {
  ScrollView& view = *object().GetInParent<ScrollView>();
  if (view.range().x <= 0) return;
  // With a viewport 800 wide and a range of 1,200, a pin at 1,000 gives 600, so position 0.5.
  const float left = pin.transform().anchoredPosition().x - view.viewport->transform().size().x / 2;
  view.set_horizontalNormalizedPosition(std::clamp(left / view.range().x, 0.0f, 1.0f));
}
