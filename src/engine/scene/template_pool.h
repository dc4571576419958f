#pragma once

#include <functional>
#include <vector>

#include "engine/scene/template.h"

// Copies of one template, kept for reuse: switched on when rented and off when returned. The scene owns them,
// so a copy that was destroyed meanwhile is simply never handed out again.
class TemplatePool final {
 public:
  // Called with the copy already switched on, and still switched on.
  std::function<void(SceneObject&)> onRent;
  std::function<void(SceneObject&)> onReturn;

  TemplatePool() = default;
  // New copies become children of `parent`, or roots of the active scene.
  explicit TemplatePool(Template source, Ref<SceneObject> parent = {});

  SceneObject& Rent();
  // Returning what is already in the pool changes nothing.
  void Return(SceneObject& object);
  // Builds copies, `per_frame` in each frame, until `count` are free. The pool must outlive the routine.
  Routine Preload(int count, int per_frame);
  // Destroys the free copies.
  void Dispose();

  int freeCount() const { return static_cast<int>(_free.size()); }

 private:
  Template _source;
  Ref<SceneObject> _parent;
  std::vector<Ref<SceneObject>> _free;
};
