#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

// A named, ordered set of root objects that are loaded and unloaded together.
class Scene final : public Tracked {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}

  const std::string& name() const { return _name; }
  SceneObject& Add(std::string object_name);

  // A live view: adding or moving roots ends its validity. `RootList` is a copy.
  auto roots() const {
    return _roots | std::views::transform([](const auto& root) -> SceneObject& { return *root; });
  }
  std::vector<Ref<SceneObject>> RootList() const;

 private:
  friend class SceneObject;
  friend class Scenes;

  std::string _name;
  std::vector<std::unique_ptr<SceneObject>> _roots;
  bool _underConstruction = false;
};
