/*
 * Both functions hand over to `Scenes::Build` and differ only in whether the copy is switched on.
 */
#include "engine/scene/template.h"

#include "engine/scene/scenes.h"

SceneObject& Instantiate(const Template& source, Ref<SceneObject> parent) {
  return Scenes::Build(source, parent, true);
}

SceneObject& InstantiateOff(const Template& source, Ref<SceneObject> parent) {
  return Scenes::Build(source, parent, false);
}
