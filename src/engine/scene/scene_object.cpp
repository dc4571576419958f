/*
 * Moves, switches and tears down objects in a tree. The owning pointer of an object sits in its
 * parent's `_children`, or in its scene's `_roots` when it has no parent, so a move takes it out
 * with `Detach` and puts it into another list. Switching first marks the whole tree and then tells
 * the components, and destruction has two passes as well. Those passes walk by index where
 * handlers run, since a handler may add to the lists.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/scene/scenes.h"

SceneObject::SceneObject(std::string object_name, Scene& scene)
    : name(std::move(object_name)), _scene(&scene) {}

SceneObject::~SceneObject() = default;

Scene& SceneObject::scene() const { return _parent != nullptr ? _parent->scene() : *_scene; }

std::string SceneObject::path() const { return _parent != nullptr ? _parent->path() + "/" + name : name; }

void SceneObject::SetActive(bool active) {
  _activeSelf = active;
  RefreshActivity();
}

void SceneObject::Destroy(float delay) { Scenes::DestroyLater(*this, delay); }

void SceneObject::DestroyChildren() {
  // `Destroy` only queues the child, so the list does not change during the loop.
  for (const auto& child : _children) child->Destroy();
}

void SceneObject::SurviveSceneLoads() {
  if (_parent != nullptr) return _parent->SurviveSceneLoads();
  Scene& survivors = Scenes::survivors();
  if (_scene == &survivors) return;
  // `Detach` finds the object through `_scene`, which may therefore change only afterwards.
  survivors._roots.push_back(Detach());
  _scene = &survivors;
}

void SceneObject::SetParent(Ref<SceneObject> parent) {
  if (parent.get() == _parent) return;
  if (parent && parent->IsWithin(*this)) throw std::logic_error(path() + " cannot become its own descendant");
  // A child's own `_scene` may be out of date. Taking the root's while the old parent is still set
  // gives the right roots to join when `parent` is none.
  _scene = &scene();
  std::unique_ptr<SceneObject> self = Detach();
  _parent = parent.get();
  siblings().push_back(std::move(self));
  _transform.Invalidate();
  RefreshActivity();
}

int SceneObject::siblingIndex() const {
  const Siblings& all = siblings();
  return static_cast<int>(std::ranges::find(all, this, &std::unique_ptr<SceneObject>::get) - all.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  Siblings& all = siblings();
  const auto from = all.begin() + siblingIndex();
  const auto to = all.begin() + std::clamp(index, 0, static_cast<int>(all.size()) - 1);
  // From A B C D, moving A to 2 rotates the first three into B C A D, and moving D to 1 rotates
  // the last three into A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size())); }

SceneObject& SceneObject::AddChild(std::string child_name) {
  SceneObject& child = *_children.emplace_back(std::make_unique<SceneObject>(std::move(child_name), *_scene));
  child._parent = this;
  // A new child has no components to tell, so it takes over the state without a notification.
  child._activeInHierarchy = _activeInHierarchy;
  return child;
}

std::vector<Ref<SceneObject>> SceneObject::ChildList() const {
  auto view = children();
  return {view.begin(), view.end()};
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return *child;
    // Siblings may share a name: for "a/b", an "a" without a "b" is passed over and the next "a"
    // is tried.
    if (Ref<SceneObject> found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

void SceneObject::Attach(std::unique_ptr<Component> component, Component::Handlers handlers) {
  Component& added = *_components.emplace_back(std::move(component));
  added._object = this;
  added._handlers = handlers;
  // This may run `Created` at once, so the object and the handlers must be set by now.
  added.FollowSwitches();
}

void SceneObject::Remove(Component& component) {
  component.EndDestruction();
  std::erase_if(_components, [&](const auto& held) { return held.get() == &component; });
}

SceneObject::Siblings& SceneObject::siblings() const {
  return _parent != nullptr ? _parent->_children : _scene->_roots;
}

// Leaves `_parent` and `_scene` for the caller to set. Dropping the result frees the object with
// its tree.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  Siblings& all = siblings();
  const auto place = all.begin() + siblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  all.erase(place);
  return self;
}

void SceneObject::RefreshActivity() {
  if (MarkActivity()) NotifyActivity();
}

bool SceneObject::MarkActivity() {
  const bool active =
      _activeSelf && !_underConstruction && (_parent == nullptr || _parent->_activeInHierarchy);
  // An unchanged state ends the descent: below a child that is itself switched off, nothing
  // changes.
  if (active == _activeInHierarchy) return false;
  _activeInHierarchy = active;
  _notifyPending = true;
  for (const auto& child : _children) child->MarkActivity();
  return true;
}

void SceneObject::NotifyActivity() {
  // The flag is cleared before the handlers run, so that one which switches this object again can
  // raise it afresh.
  if (!std::exchange(_notifyPending, false)) return;
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->FollowSwitches();
  // Handlers may add, move or reorder children under our feet, so look again until nobody is left waiting.
  for (bool found = true; found;) {
    found = false;
    for (std::size_t i = 0; i < _children.size(); ++i) {
      found |= _children[i]->_notifyPending;
      _children[i]->NotifyActivity();
    }
  }
}

void SceneObject::BeginDestruction() {
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->BeginDestruction();
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->BeginDestruction();
}

void SceneObject::EndDestruction() {
  for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->EndDestruction();
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->EndDestruction();
  EndLife();
}
