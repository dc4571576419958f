#pragma once

#include <functional>
#include <vector>

#include "data/rows/unit_rows.h"
#include "engine/canvas/button.h"
#include "ui/base_overlay_component.h"

// One card of a ten-draw's result. Its object also has the `UnitCardView`.
class GashaCardView final : public Component {
 public:
  static constexpr int FIRST_SHINING_RARITY = 3;

  // The shine of each rarity from that one up.
  std::vector<Ref<SceneObject>> particles;

  void UpdateView(const MstUnit& unit);
};

// "GashaResult": the cards of a ten-draw side by side, to be admired and shared.
class GashaResultOverlayComponent final : public BaseOverlayComponent {
 public:
  struct Arguments {
    std::vector<MstUnit> units;      // One for each `GashaCardView` below the overlay.
    std::function<void()> onFinish;  // Runs when the close button is pressed. May be none.
  };

  Ref<Button> twitter;

  void Show(const std::any& data) override;
  void OnClickCancel() { Close(SEData::Cancel, onFinish); }
  void OnClickTwitter() { StartRoutine(DoTweet()); }

 private:
  static Routine DoTweet();

  std::function<void()> onFinish;
};
