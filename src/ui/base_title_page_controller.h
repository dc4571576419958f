#pragma once

#include <string>

#include "engine/scene/component.h"
#include "ui/screen_interfaces.h"

// The base of a menu page. Whenever the page becomes current it sets the scene's header and footer as its
// flags say, so a subclass's own `Show` and `OnBack` call these.
class BaseTitlePageController : public Component, public IUIPageController {
 public:
  bool isShowHeader = true;
  bool isShowFooter = true;
  bool isShowTitle = false;
  bool isShowTokushoButton = false;
  bool isShowRedDiamond = true;
  bool isShowDiamond = true;
  bool isShowGold = true;
  std::string titleText;

  // For the page's own back button.
  virtual void OnClickBack();
  void Show(const std::any& /*data*/) override { UpdateHeader(); }
  void OnBack() override { UpdateHeader(); }

 private:
  void UpdateHeader();
};
