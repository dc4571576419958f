#pragma once

#include "engine/scene/component.h"

// Fades its object and everything below it as one, and decides how all of that answers to touches.
class CanvasGroup final : public Component {
 public:
  // Has no say in touches: an invisible group takes them like a visible one.
  float alpha = 1;
  // When false no control in the group can be pressed, but touches still stop at it.
  bool interactable = true;
  // When false touches pass through the group to whatever lies behind.
  bool takesTouches = true;
};
