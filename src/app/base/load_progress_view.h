#pragma once

#include "app/base/loading_interfaces.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"

// The loading overlay's walking figure, message and bar. They appear only after half a second, so that a
// short change does not flash them.
class LoadProgressView final : public Component, public ILoadingProgressView {
 public:
  Ref<SceneObject> unit;
  Ref<Text> message;
  // The fixed caption.
  Ref<Text> loadingText;
  Ref<Slider> slider;
  // A notice for those who have to wait longer.
  Ref<Text> precaution;

  void UpdateProgress(const std::string& text, float progress) override;

  void Created() override { StartRoutine(Reveal()); }

 private:
  Routine Reveal();
  void ShowProgress(bool shown);
};
