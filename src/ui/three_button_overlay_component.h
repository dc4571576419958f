/*
 * A dialog that keeps its arguments from `Show` until a click, when the button decides which
 * callback and which `SEData` value go to `Close`.
 */
#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "ui/base_overlay_component.h"

// The stock dialog with three answers, of which the left one is the refusal.
class ThreeButtonOverlayComponent final : public BaseOverlayComponent {
 public:
  struct DialogArguments {
    std::string text;
    // An opener that sets only `text` gets いいえ on the left and はい on both others.
    std::string leftText = "いいえ";
    std::string centerText = "はい";
    std::string rightText = "はい";
    std::function<void()> rightCallback, centerCallback, leftCallback;
  };

  Ref<Text> text, rightText, centerText, leftText;

  void Show(const std::any& data) override;
  void OnClickLeft() { Close(SEData::Cancel, arg.leftCallback); }
  void OnClickCenter() { Close(SEData::Decide, arg.centerCallback); }
  void OnClickRight() { Close(SEData::Decide, arg.rightCallback); }

 private:
  DialogArguments arg;
};
