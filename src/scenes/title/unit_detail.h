#pragma once

#include "scenes/theme/spot.h"

class UIManager;
class UnitDetailOverlay;

// The panel that both overlays about one unit show: the puppet on its pedestal to the left, the facts to the
// right.
namespace unit_detail {

// Places on that panel, for what an overlay adds to it.
inline constexpr theme::Spot STAGE = theme::At(anchor::TOP_LEFT, {24, -24}, {432, 392});
inline constexpr theme::Spot LEVEL = theme::At(anchor::TOP_LEFT, {472, -88}, {176, 48});
inline constexpr theme::Spot STATS = theme::At(anchor::TOP_RIGHT, {-24, -144}, {608, 308});
// Beside the back button.
inline constexpr theme::Spot FOOT = theme::At(anchor::BOTTOM_RIGHT, {-24, 24}, {480, 80});
// Where the puppet stands, from the middle of the stage's lower edge.
inline constexpr Vec2 FEET{0, 96};

// Builds "Background" on the overlay that carries `detail`, and binds the two. Each stat's "Value" ends
// `value_margin` short of its row's right edge.
SceneObject& AddPanel(UnitDetailOverlay& detail, float value_margin);

}  // namespace unit_detail

// The overlay "CardDetail".
void BuildCardDetail(UIManager& stack);
