#pragma once

#include <string>
#include <utility>

#include "engine/canvas/text.h"

// One value of the header.
class HeaderValueView final : public Component {
 public:
  Ref<Text> value;

  void SetVisible(bool active) { object().SetActive(active); }
  void UpdateValue(std::string text) { value->text = std::move(text); }
};

// The bar above the menu pages: the page's title, the three balances and the number of resets. It follows the
// wallet from its creation on, also while a page hides it.
class HeaderController final : public Component {
 public:
  Ref<HeaderValueView> gold, diamond, redDiamond, resetNum;
  Ref<Text> title;
  // Opens the legal notice.
  Ref<SceneObject> tokushoButton;

  void ShowTitle(std::string text);
  void HideTitle() { title->set_enabled(false); }
  void ShowTokushoButton() { tokushoButton->SetActive(true); }
  void HideTokushoButton() { tokushoButton->SetActive(false); }
  void OnClickTokushoButton();

  void Created() override;

 private:
  void onChangeResetCount(int num);
  Routine ShowLegalNotice();
};
