#pragma once

#include <string>

#include "engine/canvas/canvas_input.h"
#include "engine/canvas/selectable.h"

// Remembers the control that was pressed last: a way to learn the paths that a script needs.
class ShowClickedObjectPath final : public Component {
 public:
  Ref<SceneObject> lastSelected;

  // As in "/Canvas/Pages/Title".
  static std::string GetObjectPath(const SceneObject& object) { return "/" + object.path(); }

  void Frame() override {
    if (const Ref<Selectable> control = CanvasInput::current().selected()) lastSelected = control->object();
  }
};
