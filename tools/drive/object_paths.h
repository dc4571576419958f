#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

// How the driver names objects: names joined by "/", where `name[2]` is the third of the active siblings of
// that name. Only active objects count, and the roots of all scenes are siblings.
namespace object_paths {

// A path that fits from a root wins; otherwise it may begin at any depth.
Ref<SceneObject> Find(std::string_view path);
// The path from its root that finds exactly this object.
std::string Of(const SceneObject& object);
// The active objects below `parent`, or with none all of them, parents first.
std::vector<Ref<SceneObject>> Below(Ref<SceneObject> parent = {});

}  // namespace object_paths
