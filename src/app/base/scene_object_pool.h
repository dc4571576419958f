#pragma once

#include "engine/scene/template.h"

// Keeps scene objects as children of its own object, and hands out a resting one before it makes another.
class SceneObjectPool : public Component {
 public:
  // A child that is not active, left as it is for the caller to switch on; or else a new copy of `source`.
  SceneObject& GetSceneObject(const Template& source);
  void DeleteSceneObject(SceneObject& instance);

 protected:
  // Sets up each new copy.
  virtual void Initialize(SceneObject& instance) = 0;

 private:
  void Adopt(SceneObject& instance);
};
