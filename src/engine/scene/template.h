#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"

// Builds an object's components and children and sets their fields.
using Recipe = std::function<void(SceneObject&)>;

// A named recipe: something the game makes copies of. Copying it is calling it. A default one is none.
struct Template {
  std::string name;
  Recipe build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

// Makes a copy, named like the template, as the last child of `parent` or as a root of the active scene.
// Its components are created once the recipe has finished. A template that is none is an error.
SceneObject& Instantiate(const Template& source, Ref<SceneObject> parent = {});
// The same, switched off: nothing in it is created until somebody switches it on.
SceneObject& InstantiateOff(const Template& source, Ref<SceneObject> parent = {});
