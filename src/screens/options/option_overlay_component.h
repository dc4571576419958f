#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "ui/base_overlay_component.h"

// The overlay "Options". A switch is stored at once. A volume is heard at once, and stored when its slider is
// let go or the overlay is hidden, whichever way that comes about.
class OptionOverlayComponent final : public BaseOverlayComponent {
 public:
  Ref<Slider> bgmSlider, seSlider;
  Ref<Toggle> alwaysShowStory, notificationSetting;
  // Players never see these two, nor the row that the first stands in. Either may be none.
  Ref<Button> twitterLogout;
  Ref<SceneObject> debugButton;

  void Show(const std::any& data) override;
  void Hide() override { SaveBGMAndSESettings(); }

  void OnChangeBGMValue(float v);
  void OnChangeSEValue(float v);
  void SaveBGMAndSESettings();
  void OnToggleAlwaysStoryShow(bool v);
  void OnToggleNotification(bool v);
  void OnClickLicense();
  void OnClickCredit();

  // For controls that the overlay does not have on this device.
  void OnClickTwitterLogout();
  void OnClickVideoList();
  void OnChangeSpeed2x(int /*v*/) {}
  void OnClickDebugMenu() {}
};
