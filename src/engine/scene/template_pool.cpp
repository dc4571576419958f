/*
 * Hands out the copy returned last, and builds a new one when no living copy is free.
 */
#include "engine/scene/template_pool.h"

#include <algorithm>
#include <utility>

TemplatePool::TemplatePool(Template source, Ref<SceneObject> parent)
    : _source(std::move(source)), _parent(std::move(parent)) {}

SceneObject& TemplatePool::Rent() {
  Ref<SceneObject> object;
  // Copies destroyed while in the pool are dropped here.
  while (!object && !_free.empty()) {
    object = std::move(_free.back());
    _free.pop_back();
  }
  if (!object) object = InstantiateOff(_source, _parent);
  object->SetActive(true);
  if (onRent) onRent(*object);
  return *object;
}

void TemplatePool::Return(SceneObject& object) {
  if (std::ranges::find(_free, &object, &Ref<SceneObject>::get) != _free.end()) return;
  if (onReturn) onReturn(object);
  object.SetActive(false);
  _free.emplace_back(object);
}

Routine TemplatePool::Preload(int count, int per_frame) {
  // With `per_frame` 2 and `count` 5 this builds 2, 2 and 1. The free copies are counted anew each
  // time, so renting meanwhile makes it build more.
  for (int built = 1; freeCount() < count; ++built) {
    _free.emplace_back(InstantiateOff(_source, _parent));
    if (built % std::max(per_frame, 1) == 0) co_await NextFrame();
  }
}

void TemplatePool::Dispose() {
  for (const auto& object : std::exchange(_free, {})) {
    if (object) object->Destroy();
  }
}
