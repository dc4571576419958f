/*
 * Walks the active objects to turn a path into an object and an object back into a path. An empty
 * parent stands for the level above all roots, so the recursions need no special case there. Find
 * matches steps downwards while Of climbs through the parents, and both take their indices from
 * IndexedName, so they agree.
 */
#include "drive/object_paths.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/scenes.h"

namespace object_paths {
namespace {

template <class Visit>
void ForEachActiveChild(const Ref<SceneObject>& parent, Visit&& visit) {
  const auto visit_active = [&](SceneObject& object) {
    if (object.activeInHierarchy()) visit(object);
  };
  if (parent) {
    std::ranges::for_each(parent->children(), visit_active);
  } else {
    Scenes::ForEachRoot(visit_active);
  }
}

std::vector<const SceneObject*> NamesakesOf(const SceneObject& object) {
  std::vector<const SceneObject*> namesakes;
  ForEachActiveChild(object.parent(), [&](const SceneObject& sibling) {
    if (sibling.name == object.name) namesakes.push_back(&sibling);
  });
  return namesakes;
}

// Inactive siblings do not count: when the first of three namesakes is hidden, name[2] becomes
// name[1].
std::string IndexedName(const SceneObject& object) {
  const std::vector<const SceneObject*> namesakes = NamesakesOf(object);
  return fmt::format("{}[{}]", object.name, std::ranges::find(namesakes, &object) - namesakes.begin());
}

// A bare name answers for every namesake. The prefix and bracket tests come first to spare most
// objects the walk over their siblings.
bool Answers(const SceneObject& object, std::string_view step) {
  return step == object.name ||
         (step.starts_with(object.name) && step.ends_with(']') && step == IndexedName(object));
}

Ref<SceneObject> Follow(const Ref<SceneObject>& parent, std::string_view path) {
  const std::size_t slash = path.find('/');
  Ref<SceneObject> found;
  ForEachActiveChild(parent, [&](SceneObject& child) {
    // A child that leads nowhere leaves `found` empty, so the next is tried: for "Row/Buy", a
    // first Row without Buy is passed over.
    if (found || !Answers(child, path.substr(0, slash))) return;
    found = slash == std::string_view::npos ? Ref(child) : Follow(child, path.substr(slash + 1));
  });
  return found;
}

Ref<SceneObject> Search(const Ref<SceneObject>& parent, std::string_view path) {
  Ref<SceneObject> found = Follow(parent, path);
  ForEachActiveChild(parent, [&](SceneObject& child) {
    if (!found) found = Search(child, path);
  });
  return found;
}

void Collect(const Ref<SceneObject>& parent, std::vector<Ref<SceneObject>>& objects) {
  ForEachActiveChild(parent, [&](SceneObject& child) {
    objects.emplace_back(child);
    Collect(child, objects);
  });
}

}  // namespace

Ref<SceneObject> Find(std::string_view path) {
  return path.starts_with('/') ? Follow({}, path.substr(1)) : Search({}, path);
}

std::string Of(const SceneObject& object) {
  // The second of two Rows under List gives "List/Row[1]", a lone one "List/Row".
  const std::string step = NamesakesOf(object).size() > 1 ? IndexedName(object) : object.name;
  return object.parent() ? Of(*object.parent()) + "/" + step : step;
}

std::vector<Ref<SceneObject>> Below(Ref<SceneObject> parent) {
  std::vector<Ref<SceneObject>> objects;
  Collect(parent, objects);
  return objects;
}

}  // namespace object_paths
