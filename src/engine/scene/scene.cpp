/*
 * Creates a scene's root objects, which start out active unless the scene is still under
 * construction, and lists them as references.
 */
#include "engine/scene/scene.h"

#include <utility>

SceneObject& Scene::Add(std::string object_name) {
  SceneObject& root = *_roots.emplace_back(std::make_unique<SceneObject>(std::move(object_name), *this));
  root._underConstruction = _underConstruction;
  root._activeInHierarchy = !_underConstruction;
  return root;
}

std::vector<Ref<SceneObject>> Scene::RootList() const {
  auto view = roots();
  return {view.begin(), view.end()};
}
