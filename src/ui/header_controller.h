#pragma once

#include <cstdint>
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
  void UpdateGold(std::int64_t value) { gold->UpdateValue(std::to_string(value)); }
  void UpdateDiamond(std::int64_t value) { diamond->UpdateValue(std::to_string(value)); }
  void UpdateRedDiamond(std::int64_t value) { redDiamond->UpdateValue(std::to_string(value)); }
  // The wallet tells of a change before it stores it, so only the value that comes with the event is right.
  void OnChangeGold(std::int64_t, std::int64_t now) { UpdateGold(now); }
  void OnChangeDiamond(std::int64_t, std::int64_t now) { UpdateDiamond(now); }
  void OnChangeRedDiamond(std::int64_t, std::int64_t now) { UpdateRedDiamond(now); }
  void onChangeResetCount(int num);
  Routine ShowLegalNotice();
};
