#pragma once

#include "engine/animation/ease.h"
#include "engine/canvas/pointer.h"
#include "engine/core/color.h"
#include "engine/scene/component.h"

// Shrinks and darkens the control on its object while it is held, in real time.
class UIButtonAnimation final : public Component, public IPointerHandler {
 public:
  float time = 0.1f;
  float scale = 0.95f;
  Color pressedColor{0.815f, 0.815f, 0.815f, 1};
  Ease ease = Ease::InOutCubic;
  bool colorAnimation = true;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Release(); }
  void OnPointerExit(const PointerEvent&) override { Release(); }
  // A click often switches its own screen off, and then no release follows.
  void Disabled() override;

 private:
  void Release();
  void AnimateTo(float size, Color tint);

  bool isDown = false;
};
