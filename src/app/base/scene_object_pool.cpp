/*
 * Hands out the first inactive child, or a new copy when there is none; switching an object off
 * and taking it back as a child makes it available again.
 */
#include "app/base/scene_object_pool.h"

SceneObject& SceneObjectPool::GetSceneObject(const Template& source) {
  for (SceneObject& child : object().children()) {
    if (!child.activeInHierarchy()) return child;
  }
  SceneObject& instance = Instantiate(source);
  Initialize(instance);
  Adopt(instance);
  return instance;
}

void SceneObjectPool::DeleteSceneObject(SceneObject& instance) {
  instance.SetActive(false);
  Adopt(instance);
}

void SceneObjectPool::Adopt(SceneObject& instance) {
  // Read before the change of parent and written back after it, so that the position keeps its
  // value.
  const Vec2 place = instance.transform().position();
  instance.SetParent(object());
  instance.transform().set_position(place);
}
