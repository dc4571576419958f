#pragma once

#include <string>

#include "scenes/theme/controls.h"
#include "ui/base_overlay_component.h"
#include "ui/ui_manager.h"

namespace theme {

// A screen canvas that holds a whole screen stack, from back to front: "Pages", "FrontObject" for a header
// and a footer, "Overlay" with the two stock dialogs, and the loading cover.
UIManager& ScreenStack(Scene& scene, std::string canvas_name, int order);

// A page of that stack, filling the screen and switched off.
SceneObject& Page(UIManager& stack, std::string name);

// An overlay of that stack, switched off: a shade over the screen, and the animator that pops its child
// "Background" in and out for a `BaseOverlayComponent`.
SceneObject& Overlay(UIManager& stack, std::string name);
// That child, as a panel in the middle of the screen, under a ribbon unless the title is empty.
SceneObject& Modal(SceneObject& overlay, std::string title, Vec2 size);
// "Buttons": the row for a panel's answers, along its bottom edge. It takes the lowest 96 units.
SceneObject& ButtonRow(SceneObject& panel);

}  // namespace theme
